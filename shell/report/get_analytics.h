#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace shell {

// The chapter menu's part of the progress report: remembers which chapter is open and how to come
// back to its menu ("Chapter", "chapterName", "MainMenu"). `ResetsTimeScale`: the menu also puts
// the game back to normal speed when it is created (a paused mini-game may have left it at 0).
template <class Self, bool ResetsTimeScale>
class GetAnalyticsBase : public engine::Behaviour {
  public:
    // The chapter's key on the results host, as its posters send it.
    std::string chapterName;
    // The chapter's title.
    std::string chapter;

    void awake() override;
    void start() override;

  protected:
    static void declareFields(engine::TypeBuilder<Self>& t);
};

}  // namespace shell

namespace Class6 {
class GetAnalytics : public shell::GetAnalyticsBase<GetAnalytics, false> {
  public:
    static void declare(engine::TypeBuilder<GetAnalytics>& t);
};
}  // namespace Class6

namespace Class7 {
class GetAnalytics : public shell::GetAnalyticsBase<GetAnalytics, false> {
  public:
    static void declare(engine::TypeBuilder<GetAnalytics>& t);
};
}  // namespace Class7

namespace Class8 {
class GetAnalytics : public shell::GetAnalyticsBase<GetAnalytics, false> {
  public:
    static void declare(engine::TypeBuilder<GetAnalytics>& t);
};
}  // namespace Class8

namespace Class9 {
class GetAnalytics : public shell::GetAnalyticsBase<GetAnalytics, true> {
  public:
    static void declare(engine::TypeBuilder<GetAnalytics>& t);
};
}  // namespace Class9
