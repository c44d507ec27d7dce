#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace shell {

// Counts, per subject, the chapters that activities have marked done (stored integer 1).
// The counters are running totals: each call adds its count again.
template <class Self>
class TotalPrefsBase : public engine::Behaviour {
  public:
    std::vector<std::string> _phy;
    std::vector<std::string> _bio;
    std::vector<std::string> _chem;
    std::vector<std::string> maths;
    int phyval = 0;
    int chemval = 0;
    int bioval = 0;
    int mathsval = 0;

    void phycalculate() { phyval += doneCount(_phy); }
    void chemcalculate() { chemval += doneCount(_chem); }
    void biocalculate() { bioval += doneCount(_bio); }
    void mathcalculate() { mathsval += doneCount(maths); }

  protected:
    static void declareFields(engine::TypeBuilder<Self>& t);

  private:
    static int doneCount(const std::vector<std::string>& keys);
};

}  // namespace shell

namespace Class6 {
class totalprefs : public shell::TotalPrefsBase<totalprefs> {
  public:
    static void declare(engine::TypeBuilder<totalprefs>& t);
};
}  // namespace Class6

namespace Class7 {
class totalprefs : public shell::TotalPrefsBase<totalprefs> {
  public:
    static void declare(engine::TypeBuilder<totalprefs>& t);
};
}  // namespace Class7

namespace Class8 {
class totalprefs : public shell::TotalPrefsBase<totalprefs> {
  public:
    static void declare(engine::TypeBuilder<totalprefs>& t);
};
}  // namespace Class8

namespace Class9 {
class totalprefs : public shell::TotalPrefsBase<totalprefs> {
  public:
    static void declare(engine::TypeBuilder<totalprefs>& t);
};
}  // namespace Class9
