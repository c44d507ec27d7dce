#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"

namespace Class6::PlayingWithNumbers {

// One numbered tile of the grid; a tap or a held pointer sweeping over it toggles the mark.
class c_NumberValue : public engine::Behaviour {
  public:
    engine::Ref<engine::TextMesh> g_numText;
    // [0] the normal colour, [1] the marked colour.
    std::vector<engine::Color> cols;

    int g_num() const { return _num; }
    void set_g_num(int value);
    bool isSelected() const { return _isSelected; }
    void set_isSelected(bool value);

    void awake() override;
    void start() override;
    void onMouseDown() override;
    void onMouseEnter() override;

    static void declare(engine::TypeBuilder<c_NumberValue>& t);

  private:
    void flipOncePerFrame();

    int _num = 0;
    bool _isSelected = false;
    engine::Renderer* mesh = nullptr;
    int lastFlipFrame_ = -1;
};

class c_gameManager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<c_NumberValue>> g_numberArray;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> livesText;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::Text> Reporttxt;
    engine::Ref<engine::GameObject> gameOverPanel;

    int questionVal = 0;
    int chances = 3;
    int score = 0;
    std::vector<int> g_SubmitList;

    void awake() override;
    void start() override;

    void f_Submit();
    void f_ResetGame();
    void ResetStage();
    void function();
    void UpdateLives();
    void UpdateScore();
    void GameOver();
    engine::Step CreateNumbers();
    engine::Step showingtxt(std::string x, int y);

    static void declare(engine::TypeBuilder<c_gameManager>& t);

  private:
    void showTiles(bool visible);
    void writeText(const engine::Ref<engine::Text>& label, const char* field, const std::string& value);
    // Every answer is reported; the poster sends the first.
    kit::VerdictRounds<Class6::Analytics> answers_;
};

// The learn panel: multiples, prime factors, the prime test and even or odd of a typed number.
class c_LearnManager : public engine::Behaviour {
  public:
    engine::Ref<engine::InputField> g_NumberText;
    engine::Ref<engine::Text> g_ResultText;
    int number = 0;
    std::vector<int> primenumbers;
    int Length = 20;

    void start() override;

    void f_ButtonClick(int n);
    void AssignPrime();
    void GetMultiples();
    void GetFactors();
    void CheckPrime(int x);
    void CheckEven();

    static void declare(engine::TypeBuilder<c_LearnManager>& t);

    // The field's text as a whole number of the 32-bit range; none for anything else.
    static std::optional<int> wholeNumber(const std::string& text);

  private:
    void show(const std::string& value);
};

}  // namespace Class6::PlayingWithNumbers
