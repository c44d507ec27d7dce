#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/round/verdict_rounds.h"
#include "maths/numbers/common/buttons.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

namespace Class8::PlayingWithNumbers {

enum class StepType : std::int32_t {
    Addition = 0,
    Multiplication = 1,
};

// One digit tile of a puzzle: a digit 0 to 9, or a letter -k standing for a hidden digit.
class NumberValue : public Button3D {
  public:
    std::int32_t _Value = -1;
    bool firstTime = true;
    // The letter the tile first stood for, kept once a digit is typed over it.
    std::int32_t _AlphaValue = 0;
    std::vector<engine::Ref<engine::GameObject>> Numbers;
    std::vector<engine::Ref<engine::GameObject>> Alphabets;
    engine::Color SelectedColor = engine::Color::white();

    std::int32_t value() const { return _Value; }
    void setValue(std::int32_t v);

    void ButtonClick();
    // Blank: neither digit nor letter shows.
    void DisableAll();

    static void declare(engine::TypeBuilder<NumberValue>& t);

  private:
    engine::GameObject* modelOf(std::int32_t v) const;
    void paint(const engine::Color& c);
};

// A column sum or a long multiplication with some digits hidden behind letters; the student types
// a digit for each letter on the dial pad and checks.
class PlayingWithNumbersManager : public Class8::Singleton<PlayingWithNumbersManager> {
  public:
    static constexpr float kColumn = 1.5f;
    static constexpr float kResultSeconds = 1.f;
    static constexpr int kPuzzleTries = 20;
    static constexpr int kDefaultWinningScore = 12;

    StepType curruntStep = StepType::Addition;
    engine::Ref<engine::GameObject> DialPad;
    engine::Ref<engine::GameObject> numberTemplate;
    engine::Ref<engine::GameObject> AdditionSign;
    engine::Ref<engine::GameObject> MultiplicationSign;
    engine::Ref<engine::GameObject> EqualSign;
    std::vector<std::vector<engine::Ref<NumberValue>>> allNumbers;
    engine::Vector3 screenCorner;
    std::vector<std::vector<engine::Ref<NumberValue>>> InputFields;
    std::vector<std::int32_t> inputFieldNumbers;
    std::int32_t InputFieldIndex = 0;
    std::int32_t noOfVarieablesAllowed = 0;
    bool hasWonGame = false;
    std::int32_t InitHealth = 0;
    std::int32_t difficultyLevel = 1;
    std::int32_t winningScore = kDefaultWinningScore;
    std::int32_t Score = 0;
    std::int32_t Health = 0;
    engine::Ref<engine::TextMesh> HealthText;
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::GameObject> loosePanel;
    engine::Ref<engine::GameObject> resultPanel;

    void awake() override;

    void TutButtonClick();
    void NextStep(int difficulty);
    void SetInputIndex(int value);
    void SetBlankField(int value);
    void CheckButtonClicked();
    void ChangeScore(int value);
    void ChangeHealth(int value);
    void SceneReload();

    void ResetAll();
    int GenerateNumberAddition(int length);
    int GenerateNumberMultiplication(int length);
    void DeleteNumbers(int size);
    bool checkForNumber(int choice) const;
    bool CheckValueAddition() const;
    bool CheckValueMultpilication() const;
    engine::Step ShowResult(bool flag);

    // A row's number: its tile values folded left to right (letters count as their negative value).
    std::int64_t rowNumber(std::size_t row) const;
    // The distinct digits 1 to 9 the puzzle's tiles show.
    int hideableDigits() const;
    bool showingResult() const { return showingResult_; }

    static void declare(engine::TypeBuilder<PlayingWithNumbersManager>& t);

  private:
    // Builds one puzzle of `columns` columns; its row count.
    int build(int columns);
    NumberValue* addTile(int row, float x, float y, int digit);
    void addSign(const engine::Ref<engine::GameObject>& sign, const char* field, float x, float y);
    // One row of digits, right-aligned on `columns` columns at height y, its sign one column left.
    void addRow(int row, const std::vector<int>& digits, int columns, float y,
                const engine::Ref<engine::GameObject>& sign, const char* signField);
    // A random number of `count` digits: a leading 1 to 9, the others 0 to 9.
    static std::vector<int> drawDigits(int count);
    void forEachLetterTile(void (*f)(NumberValue&));

    int columns_ = 0;
    bool showingResult_ = false;
    // Each win and each loss goes to the poster; grade 8's sends nothing.
    kit::VerdictRounds<Class8::Analytics> verdicts_;
};

// The learn panel: its worked addition and multiplication, put at the screen's right edge.
class PlayingWithNumbersLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Addition;
    engine::Ref<engine::GameObject> Multiplication;

    void awake() override;

    static void declare(engine::TypeBuilder<PlayingWithNumbersLearn>& t);
};

// The world point of the screen's top-right corner on the plane the camera faces at its own
// distance (z = 0 for a camera on the negative z side); the origin without a main camera.
engine::Vector3 topRightCorner();

}  // namespace Class8::PlayingWithNumbers

namespace engine {
template <>
struct EnumNames<Class8::PlayingWithNumbers::StepType> {
    static std::span<const EnumName<Class8::PlayingWithNumbers::StepType>> names();
};
}  // namespace engine
