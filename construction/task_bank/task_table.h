#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector2.h"

namespace construction {

// How a task judges the selected points.
enum class TaskRule {
    BothOnXAxis,   // every point strictly within e of y = 0
    FirstMatches,  // s0 within e of a0
    LineThrough,   // the slope/intercept rule of the angle bisector
    AngleAtSecond,
    Vertices,  // one-to-one onto the answer points; extra answer points are apex alternatives
};

// One item of a given figure: segment i-j, ray from i through j, or given vertex i.
struct FigureItem {
    enum class Kind { Segment, Ray, Vertex };
    Kind kind;
    int i;
    int j = -1;
};

struct TaskRow {
    std::string text;
    float seconds;
    std::vector<engine::Vector2> points;
    std::vector<FigureItem> figure;
    int kept;
    std::vector<engine::Vector2> answerPoints;
    int toSelect;
    TaskRule rule;
    float angle = 0.f;  // target of AngleAtSecond
    int unlocks = -1;   // toolSet entry shown when solved
    bool completes = false;
    // Keeps the points and answer points the previous task left.
    bool reuseFigure = false;
};

const std::vector<TaskRow>& taskTable6();
const std::vector<TaskRow>& taskTable8();
const std::vector<TaskRow>& taskTable9();

// What a rule found, for the grade 9 log lines and the m, c, M, C fields.
struct LineValues {
    float m = 0.f, c = 0.f, M = 0.f, C = 0.f;
};

struct Judgement {
    bool right = false;
    std::optional<LineValues> line;
    std::optional<float> angle;
};

// Judges the selected points (already of the row's count) against the row's rule.
Judgement judgeTask(const TaskRow& row, const std::vector<engine::Vector2>& answerPoints,
                    const std::vector<engine::Vector2>& selected, float errorMargin);

// The unsigned angle in degrees at b between a - b and c - b.
float angleAt(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);

}  // namespace construction
