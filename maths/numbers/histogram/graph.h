#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"

namespace Class8::DataHandling {

// One grouped frequency table: what is asked and the names of its two columns.
struct Questions {
    std::string questionText;
    std::string xAxisColumnName;
    std::string yAxisColumnName;

    static void declare(engine::RecordBuilder<Questions>& r);
};

// Lower bound, upper bound and class width of a draw; the width is truncated, so the last class
// may end below the drawn upper limit.
int classWidth(int minX, int maxX, int bars);
// The whole-number value of a bar of height `h` (0..1) over minY..maxY, halves to even.
int barValue(float h, int minY, int maxY);

// One bar of the graph: its body's local y scale (0..1) is its height, dragged by the first touch
// once the bar has been pressed.
class Bar : public engine::Behaviour {
  public:
    // A finger moving this many world units moves the bar over its whole range.
    static constexpr float kDragSpan = 20.f;

    std::int32_t minYValue = 0;
    std::int32_t maxYValue = 0;
    std::int32_t startVal = -1;
    engine::Ref<engine::GameObject> Handle;
    engine::Ref<engine::TextMesh> valueText;
    engine::Ref<engine::TextMesh> maxXValueText;
    std::int32_t value = 0;
    engine::Vector3 startPos;
    engine::Vector3 deltaPos;
    engine::Vector3 endPos;
    engine::Vector3 initScale;
    engine::Ref<engine::Camera> cam;
    bool changeTransformFlag = false;
    bool touchEnded = true;
    engine::Color colorEven = engine::Color::black();
    engine::Color colorOdd = engine::Color::black();

    void Init(int maxX, int minY, int maxY, int index);
    // The body's height, 0 without a body.
    float height() const;

    void awake() override;
    void update() override;
    void onMouseDown() override;

    static void declare(engine::TypeBuilder<Bar>& t);

  private:
    engine::Vector3 worldOf(engine::Vector2 screen) const;
    void follow();
    void snap();
    void showValue(bool shown);
};

// The bar graph beside its table: draws a question, builds one bar per class and the table of
// classes and frequencies, and judges the bars against the table.
class Graph : public engine::Behaviour {
  public:
    Questions curruntQuestion;
    std::int32_t NoOfBarsRequired = 10;
    bool isGraphNormal = false;
    engine::Ref<engine::GameObject> NormalGraphObject;
    engine::Ref<engine::GameObject> HistorieanGraphObject;
    engine::Vector3 barStartPos{-3.5f, -4.f, 0.f};
    engine::Vector3 barOffSet{1.f, 0.f, 0.f};
    std::vector<engine::Ref<Bar>> barArray;
    engine::Ref<engine::GameObject> barTemplate;
    engine::Ref<engine::TextMesh> X_AxisText;
    engine::Ref<engine::TextMesh> X_MinValueText;
    std::int32_t minXValue = 0;
    std::int32_t maxXValue = 0;
    engine::Ref<engine::TextMesh> Y_AxisText;
    engine::Ref<engine::TextMesh> Y_MinValueText;
    std::vector<engine::Ref<engine::TextMesh>> Y_AxisNoText;
    std::int32_t minYValue = 0;
    std::int32_t maxYValue = 0;
    std::vector<Questions> questionList;
    engine::Ref<engine::GameObject> xAxisHolder;
    engine::Ref<engine::GameObject> yAxisHolder;
    engine::Ref<engine::GameObject> contentPanel;
    engine::Ref<engine::Text> xValueTemplate;
    engine::Ref<engine::Text> yValueTemplate;
    engine::Ref<engine::Text> questionText;
    std::vector<engine::Ref<engine::Text>> graphHeadValues;
    std::vector<engine::Ref<engine::Text>> graphValues;

    void awake() override;
    void start() override;

    void NextQuestion();
    void ResetGraph(const std::string& xString, const std::string& yString);
    void ResetPanel();
    bool CheckValues() const;
    void CleanAll();

    static void declare(engine::TypeBuilder<Graph>& t);

  private:
    int width() const;
    void place();
};

// Five right graphs win, three wrong ones lose; each check shows its verdict for a second before
// the next question.
class GraphManager : public engine::Behaviour {
  public:
    static constexpr float kVerdictSeconds = 1.f;
    static constexpr int kWinningScore = 5;

    engine::Ref<Graph> graph;
    engine::Ref<engine::GameObject> PanelWon;
    engine::Ref<engine::GameObject> PanelLoose;
    engine::Ref<engine::GameObject> PanelGameOver;
    engine::Ref<engine::GameObject> PanelGameWon;
    std::int32_t _Score = 0;
    std::int32_t _Health = 3;
    engine::Ref<engine::Text> HealthText;
    bool gameWon = false;

    void start() override;

    void CheckValueButtonClick();
    void ChangeHealth(int value);
    void GameReset();
    // The end of the verdict's second: the next question, then the end of the game if it came.
    void NextAfterVerdict();
    // A check is being shown: further checks wait for the next question.
    bool judging() const { return judging_; }

    static void declare(engine::TypeBuilder<GraphManager>& t);

  private:
    void show(const engine::Ref<engine::GameObject>& panel, const char* field, bool shown);
    bool judging_ = false;
    bool over_ = false;
    // Every end goes to the poster; grade 8's sends nothing.
    kit::VerdictRounds<Analytics> verdicts_;
};

}  // namespace Class8::DataHandling
