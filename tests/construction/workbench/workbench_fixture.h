#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/testing/harness.h"

namespace workbench_test {

// A headless world on one grade's fixture scene (tests/construction/fixtures/workbench_<grade>.json),
// with the UI guard's flag cleared so touches reach the tools.
class Bench {
  public:
    explicit Bench(int grade);

    engine::testing::Harness& h() { return *harness_; }
    int grade() const { return grade_; }

    // Screen pixels of the point (x, y) of the grade's drawing plane (z = 0, or -1 in grade 9);
    // the given z is not used.
    engine::Vector2 screenOf(engine::Vector3 world) const;
    float planeZ() const { return grade_ == 9 ? -1.f : 0.f; }
    // One finger: down, moves (a frame each), up, each followed by a frame.
    void drag(std::vector<engine::Vector3> path);
    void tap(engine::Vector3 at) { drag({at}); }
    void press(const std::string& button);

  private:
    std::unique_ptr<engine::testing::Harness> harness_;
    int grade_;
};

std::string readFixture(const std::string& name);
// The component types the fixtures use, in the process-wide registry.
void registerWorkbenchComponentsForTests();

}  // namespace workbench_test
