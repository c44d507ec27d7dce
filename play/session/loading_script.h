#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace shell {

// The splash: loads "Login" 3 s of game time after it starts. One body for every grade's copy.
class LoadingScriptBase : public engine::Behaviour {
  public:
    static constexpr float kDelaySeconds = 3.f;

    void start() override;
    void LoadMenu();

    template <class T>
    static void declareOps(engine::TypeBuilder<T>& t) {
        t.op("LoadMenu", &LoadingScriptBase::LoadMenu);
    }
};

}  // namespace shell

namespace Class6 {
class LoadingScript : public shell::LoadingScriptBase {
  public:
    static void declare(engine::TypeBuilder<LoadingScript>& t) { declareOps(t); }
};
}  // namespace Class6
namespace Class7 {
class LoadingScript : public shell::LoadingScriptBase {
  public:
    static void declare(engine::TypeBuilder<LoadingScript>& t) { declareOps(t); }
};
}  // namespace Class7
namespace Class8 {
class LoadingScript : public shell::LoadingScriptBase {
  public:
    static void declare(engine::TypeBuilder<LoadingScript>& t) { declareOps(t); }
};
}  // namespace Class8
namespace Class9 {
class LoadingScript : public shell::LoadingScriptBase {
  public:
    static void declare(engine::TypeBuilder<LoadingScript>& t) { declareOps(t); }
};
}  // namespace Class9
