#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/render_fields.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "kit/round/verdict_rounds.h"
#include "maths/numbers/common/target_wait.h"
#include "play/results/analytics.h"

namespace numbers {

// The six digit slots of a fraction tile: a single digit or a tens-and-units pair for the
// numerator and for the denominator.
struct DigitSlots {
    engine::Ref<engine::MeshFilter> numMesh;
    engine::Ref<engine::MeshFilter> numMesh1;
    engine::Ref<engine::MeshFilter> numMesh2;
    engine::Ref<engine::MeshFilter> denMesh;
    engine::Ref<engine::MeshFilter> denMesh1;
    engine::Ref<engine::MeshFilter> denMesh2;

    // True shows the single slot and hides the pair; false the reverse.
    void singleNum(bool value);
    void singleDen(bool value);

    // Shows `value` (0..99) in the numerator's or the denominator's slots with `digits`[d].
    // `tile` is the component that holds these slots, `owner` names who asked in error lines.
    void showNumerator(int value, const std::vector<std::shared_ptr<engine::Mesh>>& digits,
                       const engine::Component& tile, const std::string& owner);
    void showDenominator(int value, const std::vector<std::shared_ptr<engine::Mesh>>& digits,
                         const engine::Component& tile, const std::string& owner);

    template <class T>
    static void declareSlots(engine::TypeBuilder<T>& t) {
        t.field("numMesh", &T::numMesh)
            .field("numMesh1", &T::numMesh1)
            .field("numMesh2", &T::numMesh2)
            .field("denMesh", &T::denMesh)
            .field("denMesh1", &T::denMesh1)
            .field("denMesh2", &T::denMesh2);
    }
};

// The shortest decimal text that reads back as `value` as a float (0.5, 1, 1.2, 4.5).
std::string shortestFloatText(float value);

}  // namespace numbers

namespace Class6 {

class FractionClass : public engine::Behaviour, public numbers::DigitSlots {
  public:
    static void declare(engine::TypeBuilder<FractionClass>& t) { declareSlots(t); }
};

// A tile's record: marked or not, its fraction and its renderer.
class Propert : public engine::Behaviour, public numbers::DigitSlots {
  public:
    bool selected = false;
    int numerator = 0;
    int denominator = 0;
    engine::Ref<engine::MeshRenderer> mesh;

    void start() override;
    // The renderer, taken now if the tile has not started yet.
    engine::MeshRenderer* renderer();

    static void declare(engine::TypeBuilder<Propert>& t);
};

// The game: mark every tile equal to the asked decimal and check.
class DecimalScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Tile;
    engine::Ref<engine::GameObject> messageText;
    std::shared_ptr<engine::Material> selectedMaterial;
    std::shared_ptr<engine::Material> normalMaterial;
    engine::Ref<engine::Text> question;
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::Text> healthText;
    std::vector<std::shared_ptr<engine::Mesh>> numbersMesh;
    std::vector<engine::Ref<engine::GameObject>> objList;
    float ques = 0.f;
    std::vector<int> tempNum;
    std::vector<int> tempNum1;
    std::array<int, 2> value{2, 5};
    int health = 0;
    engine::Ref<engine::GameObject> positionsParent;
    std::vector<engine::Ref<engine::GameObject>> FirstRow;
    std::vector<engine::Ref<engine::GameObject>> SecondRow;
    std::vector<engine::Ref<engine::GameObject>> ThirdRow;
    bool _FlagAR = false;
    bool trackFound = false;
    int possible = 0;

    void check();
    void RestartGame();
    void TrackFound(bool flag) { targetWait_.found(flag); }
    void healthManager();
    void possibility();

    void awake() override;
    void start() override;
    void update() override;

    static void declare(engine::TypeBuilder<DecimalScript>& t);

  private:
    engine::Step setUp();
    engine::Step flashMessage();
    void makeTile(const engine::Ref<engine::GameObject>& at);
    void showResult(const std::string& verdict);

    numbers::TargetWait targetWait_;
    // The end does not close the board: every later check is judged and reported again.
    kit::VerdictRounds<Analytics> answers_;
};

// The learn panel: three decimal tiles; a tap explains the fraction over 10 and its reduction.
class DecimalLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Tile;
    engine::Ref<engine::GameObject> fraction;
    std::shared_ptr<engine::Material> selectedMaterial;
    std::shared_ptr<engine::Material> normalMaterial;
    engine::Ref<engine::GameObject> result;
    std::vector<engine::Ref<engine::GameObject>> rightWrong;
    engine::Ref<engine::GameObject> message;
    engine::Ref<engine::Text> descriptionText;
    std::vector<std::shared_ptr<engine::Mesh>> numbersMesh;
    std::vector<engine::Ref<Propert>> tempNum;
    std::vector<engine::Ref<engine::GameObject>> dest;
    std::vector<int> temp;
    std::vector<engine::Ref<engine::GameObject>> AnswerPositions;
    std::vector<engine::Ref<engine::GameObject>> OptionPositions;

    void optionMenu(Propert* number);
    void restart();
    // The explanation of the tile n.d, as the panel writes it.
    static std::string describeDecimal(int n, int d);

    void start() override;
    void update() override;

    static void declare(engine::TypeBuilder<DecimalLearn>& t);

  private:
    void showAnswer(size_t slot, int num, int den);
};

}  // namespace Class6
