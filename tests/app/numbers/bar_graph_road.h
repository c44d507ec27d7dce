#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "grade_chapter_road.h"

namespace apptest {

// The bar graph game of grades 6 and 9 played from the chapter list. `Manager` is the grade's
// manager, `Mark` the bar's selectable component and `selected` its static slot of the chosen bar.
template <class Manager, class Mark, auto* selected>
class BarGraphRoad : public GradeChapterRoad {
  protected:
    Manager* manager() { return component<Manager>("GraphManager"); }
    // Bar k tapped at its top, then the slider's handle dragged from where it stands to value v.
    void setBar(size_t k, int v) {
        engine::GameObject& bar = *manager()->pillars().at(k);
        const engine::Vector3 top =
            bar.transform().position() + engine::Vector3(0.f, bar.transform().localScale.y / 2, 0.f);
        play("[{\"tap\": " + screenPoint(top) + "}, {\"wait\": 2}]");
        ASSERT_EQ(selected->get(), bar.getComponent<Mark>()) << "bar " << k;
        engine::GameObject* track = world().find("SliderTrack");
        engine::GameObject* handle = world().find("SliderHandle");
        const float length = track->transform().localScale.x;
        const engine::Vector3 left = track->transform().position() - engine::Vector3(length / 2, 0.f, 0.f);
        const engine::Vector3 to =
            left + engine::Vector3(length * (static_cast<float>(v) + 0.4f) / 50.f, 0.f, 0.f);
        play("[{\"drag\": {\"from\": " + screenPoint(handle->transform().position()) +
             ", \"to\": " + screenPoint(to) + ", \"frames\": 8}}, {\"wait\": 2}]");
        EXPECT_FLOAT_EQ(bar.transform().localScale.y, static_cast<float>(v) / 5.f) << "bar " << k;
    }
};

}  // namespace apptest
