#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
// After the registry, which it builds on.
#include "engine/core/field_io.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"

namespace Class6 {

enum class Typee { LineEnds = 0, Others = 1 };

// Tells what a pickable point of a task model is.
class EnumScript : public engine::Behaviour {
  public:
    Typee TypeOfobj = Typee::LineEnds;
    static void declare(engine::TypeBuilder<EnumScript>& t);
};

// One compass task as the scene sets it.
struct QuestionDetails {
    std::string QuestionMain;
    engine::Ref<engine::GameObject> Model;
    float ArcStartAngle1 = 0.f;
    float ArcEndAngle1 = 0.f;
    float ArcStartAngle2 = 0.f;
    float ArcEndAngle2 = 0.f;
    engine::Ref<engine::GameObject> StartPoint1;
    engine::Ref<engine::GameObject> EndPoint1;
    engine::Ref<engine::LineRenderer> Line1;
    engine::Ref<engine::LineRenderer> ARC1;
    engine::Ref<engine::LineRenderer> ARC2;
    float ArcRadius1 = 0.f;
    float ArcRadius2 = 0.f;
    engine::Ref<engine::GameObject> StartPoint2;
    engine::Ref<engine::GameObject> EndPoint2;
    engine::Ref<engine::LineRenderer> Line2;
    float RequiredRadius = 0.f;

    static void declare(engine::RecordBuilder<QuestionDetails>& r);
};

// The compass practice: four tasks of two arcs each, checked on the radii and the picked points.
// The model: `PinArm` turns about the pin's point at the compass's origin, and `PencilArm` hangs
// from the hinge at the top of the pin arm, inside it; both turn about their own z axis.
class Compass : public engine::Behaviour {
  public:
    std::vector<QuestionDetails> Questions;
    engine::Ref<engine::Text> Radius_Text;
    engine::Ref<engine::GameObject> OkayButton;
    engine::Ref<engine::GameObject> ScaleButton;
    engine::Ref<engine::GameObject> PlaceButton;
    engine::Ref<engine::GameObject> DrawButton;
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::Text> StartText;
    engine::Ref<engine::Text> QuestionText;
    engine::Ref<engine::GameObject> StartPanel;
    engine::Ref<engine::GameObject> LostPanel;
    engine::Ref<engine::GameObject> WonPanel;
    engine::Ref<engine::GameObject> CompassRef;
    engine::Ref<engine::Slider> Radius_Slider;
    engine::Ref<engine::GameObject> PinTip;
    engine::Ref<engine::GameObject> PencilTip;
    engine::Ref<engine::GameObject> PinArm;
    engine::Ref<engine::GameObject> PencilArm;
    float Time = 0.f;
    float Timediff = 0.01f;
    float Ratio = 0.f;
    float Adjust = 0.f;
    float Radius = 0.f;
    float Radius1 = 0.f;
    float Radius2 = 0.f;
    int index1 = 0;
    int index2 = 0;
    int count = 0;
    bool _First_Phase = false;
    bool _Second_Phase = false;
    engine::Ref<engine::GameObject> HitObject1;
    engine::Ref<engine::GameObject> HitObject2;
    int WinCount = 0;
    engine::Vector3 CompassInitialPos;
    engine::Vector3 CompassInitialRot;
    int switchcount = 0;

    void start() override;
    void update() override;

    void Scaler();
    void Okay();
    void Placer();
    void Drawer();
    void NextFunc();
    void RetryGame();
    void Continue();

    void StartFunctionality();
    void SliderToCompass();
    void ButtonState(bool State);
    void PlacementOnClick();
    void DeciderHitt(engine::GameObject& hit, engine::Vector3 point);
    void Angles(QuestionDetails& question);
    engine::Step SecondStepOfCircle(engine::Vector3 hitinfo, float StartAngle, Typee Type);
    engine::Step ThirdStepOfCircle(float EndAngle);
    void arcdraw(engine::Vector3 Points);
    void ObjectChooser();
    void CheckFilter(int FilterIndex);
    void Win();
    engine::Step ResultantLine(engine::Ref<engine::LineRenderer> Line,
                               engine::Ref<engine::GameObject> StartPoint,
                               engine::Ref<engine::GameObject> Endpoint);
    engine::Step ObjectPooler(int IndexModel);
    engine::Step Final();
    engine::Step Lose();

    // Whether the scene gave everything the game needs; false leaves it on its start panel.
    bool ready() const { return ready_; }

    static void declare(engine::TypeBuilder<Compass>& t);

  private:
    bool checkScene();
    void openArms(float radius);
    QuestionDetails* current();
    static bool lineEnds(const engine::Ref<engine::GameObject>& o);
    void setText(const engine::Ref<engine::Text>& text, const std::string& value);
    void showObject(const engine::Ref<engine::GameObject>& o, bool on);

    bool ready_ = false;
    // The legs as the scene builds them: pin point to hinge, hinge to pencil point.
    float pinLeg_ = 0.f;
    float pencilLeg_ = 0.f;
    // +1 when the pencil opens towards the arms' +x, -1 when the scene opens it the other way.
    float side_ = 1.f;
    engine::Vector3 pinArmRest_;
    engine::Vector3 pencilArmRest_;
    bool tooWide_ = false;
    // Four tasks, one verdict: the first fail or the fourth pass.
    kit::GameRound<Analytics> round_;
};

}  // namespace Class6
