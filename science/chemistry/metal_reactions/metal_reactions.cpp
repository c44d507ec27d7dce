/*
 * Runs a quiz in which the player pours substances onto a table until they match the reactants of
 * the asked product. Two static tables supply substances and products; the manager builds one
 * object per substance at start and reuses them from round to round. A released substance puts
 * itself into a shared static slot, the manager checks whether it lies over the table, and a
 * delayed call then adds it and judges everything poured so far. The verdict either schedules the
 * next round or ends the game.
 */
#include "science/chemistry/metal_reactions/metal_reactions.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/draws/draws.h"
#include "play/switcher/loader_script.h"

namespace Class8 {

namespace {

struct Row {
    const char* formula;
    c_Coumpund::State state;
};

using S = c_Coumpund::State;
// A row's position becomes the index of its substance in compoundArray and CompoundScripts. The
// array size is fixed, so leaving out a row would still compile but give a null formula, which the
// manager's constructor would then assign to a std::string.
constexpr std::array<Row, c_GameManager::kSubstances> kTable{{
    {"Fe", S::Solid},
    {"O<sub>2</sub>", S::Gas},
    {"H<sub>2</sub>O", S::Liquid},
    {"Cu", S::Solid},
    {"CO<sub>2</sub>", S::Gas},
    {"Cu(OH)<sub>2</sub>", S::Liquid},
    {"Fe<sub>2</sub>O<sub>3</sub>", S::Solid},
    {"S", S::Solid},
    {"SO<sub>2</sub>", S::Gas},
    {"H<sub>2</sub>SO<sub>3</sub>", S::Liquid},
    {"Na", S::Solid},
    {"NaOH", S::Liquid},
    {"Mg", S::Solid},
    {"Mg(OH)<sub>2</sub>", S::Liquid},
    {"Fe<sub>3</sub>O<sub>4</sub>", S::Solid},
    {"HCl", S::Liquid},
    {"MgCl<sub>2</sub>", S::Solid},
    {"H<sub>2</sub>SO<sub>4</sub>", S::Liquid},
    {"CuSO<sub>4</sub>", S::Liquid},
    {"HNO<sub>3</sub>", S::Liquid},
}};

// formula names the substance object that stands for the product, while question is the text shown
// and can list further products: the entry for Mg and HCl also names the hydrogen.
struct Product {
    const char* formula;
    std::vector<std::string> reactants;
    const char* question;
};

// Formulas and reactants are matched against kTable as exact strings, tags included, so a spelling
// that differs by one character finds no object. The list is built on the first call and shared
// afterwards.
const std::array<Product, c_GameManager::kProducts>& products() {
    static const std::array<Product, c_GameManager::kProducts> kProducts{{
        {"Cu(OH)<sub>2</sub>",
         {"Cu", "H<sub>2</sub>O", "CO<sub>2</sub>", "O<sub>2</sub>"},
         "Cu(OH)<sub>2</sub> + CuCO<sub>3</sub>"},
        {"Fe<sub>2</sub>O<sub>3</sub>",
         {"Fe", "O<sub>2</sub>", "H<sub>2</sub>O"},
         "Fe<sub>2</sub>O<sub>3</sub>"},
        {"SO<sub>2</sub>", {"S", "O<sub>2</sub>"}, "SO<sub>2</sub>"},
        {"H<sub>2</sub>SO<sub>3</sub>", {"SO<sub>2</sub>", "H<sub>2</sub>O"}, "H<sub>2</sub>SO<sub>3</sub>"},
        {"NaOH", {"Na", "H<sub>2</sub>O"}, "NaOH + H<sub>2</sub>"},
        {"Mg(OH)<sub>2</sub>", {"Mg", "H<sub>2</sub>O"}, "Mg(OH)<sub>2</sub> + H<sub>2</sub>"},
        {"Fe<sub>3</sub>O<sub>4</sub>",
         {"Fe", "H<sub>2</sub>O"},
         "Fe<sub>3</sub>O<sub>4</sub> + H<sub>2</sub>"},
        {"MgCl<sub>2</sub>", {"Mg", "HCl"}, "MgCl<sub>2</sub> + H<sub>2</sub>"},
        {"CuSO<sub>4</sub>",
         {"Cu", "H<sub>2</sub>SO<sub>4</sub>"},
         "CuSO<sub>4</sub> + H<sub>2</sub>O + SO<sub>2</sub>"},
        {"H<sub>2</sub>SO<sub>4</sub>",
         {"HNO<sub>3</sub>", "S"},
         "H<sub>2</sub>SO<sub>4</sub> + NO<sub>2</sub> + H<sub>2</sub>O"},
    }};
    return kProducts;
}

void showText(const engine::Ref<engine::GameObject>& model, const std::string& value) {
    if (!model) return;
    if (auto* t = model->getComponentInChildren<engine::TextMesh>(true)) t->text = value;
}

}  // namespace

// ---- a substance ----

c_Coumpund::State c_Coumpund::stateOf(const std::string& formula) {
    for (const Row& r : kTable)
        if (formula == r.formula) return r.state;
    return State::Unknown;
}

// The name must be stored first because SetModels derives the state from it. All three models get
// the label, including those just switched off.
void c_Coumpund::setCompundName(const std::string& name) {
    _compoundname = name;
    SetModels();
    showText(Solid, name);
    showText(Liquid, name);
    showText(Gas, name);
}

// Records the point as home as well as moving there, so goHome returns to the last place set here
// and not to where a drag left the substance.
void c_Coumpund::setPosition(const engine::Vector3& at) {
    _position = at;
    transform().setPosition(at);
}

void c_Coumpund::SetModels() {
    const State s = stateOf(_compoundname);
    const bool all = s == State::Unknown;
    if (Solid) Solid->setActive(all || s == State::Solid);
    if (Liquid) Liquid->setActive(all || s == State::Liquid);
    if (Gas) Gas->setActive(all || s == State::Gas);
}

// With animateFlag false this clears all three animator flags; with it true it raises one, for the
// first active model in the order solid, liquid, gas. Callers must therefore set animateFlag
// first.
void c_Coumpund::Animate() {
    if (!g_Animator) return;
    if (!animateFlag) {
        g_Animator->setBool("SolidAnimate", false);
        g_Animator->setBool("LiquidAnimation", false);
        g_Animator->setBool("GasAnimation", false);
        return;
    }
    if (Solid && Solid->activeSelf())
        g_Animator->setBool("SolidAnimate", true);
    else if (Liquid && Liquid->activeSelf())
        g_Animator->setBool("LiquidAnimation", true);
    else if (Gas && Gas->activeSelf())
        g_Animator->setBool("GasAnimation", true);
}

void c_Coumpund::awake() {
    g_Animator = gameObject().getComponent<engine::Animator>();
    g_particles = gameObject().getComponentInChildren<engine::ParticleSystem>(true);
    animateFlag = false;
    Animate();
    drag_.rule.constraint = kit::DragConstraint::FixAxis;
    drag_.rule.axis = 2;
    drag_.rule.value = 0.f;
}

void c_Coumpund::onEnable() {
    animateFlag = false;
}

void c_Coumpund::update() {
    if (!g_Animator || !g_particles) return;
    // The particles wait until the opening or tilting state has played through once, with no
    // transition running. The isPlaying test keeps this per-frame check from restarting a stream
    // already under way.
    const bool pouring = g_Animator->isName("LidOpen") || g_Animator->isName("FlaskTilt");
    if (pouring && g_Animator->normalizedTime() >= 1.f && !g_Animator->isInTransition() &&
        !g_particles->isPlaying())
        g_particles->play();
}

void c_Coumpund::onMouseDown() {
    if (!drag_.begin(gameObject(), engine::input().mousePosition())) return;
    offSet = drag_.offset();
    if (engine::Camera* cam = engine::Camera::main())
        screenPoint = cam->worldToScreenPoint(transform().position());
}

void c_Coumpund::onMouseDrag() {
    if (!drag_.dragging()) return;
    if (engine::Camera* cam = engine::Camera::main())
        screenPoint = cam->worldToScreenPoint(transform().position());
    drag_.follow(engine::input().mousePosition());
}

// The shared slot holds one substance at a time. It stays taken while an earlier one is being
// poured, so a second release sends this substance home; otherwise the substance claims the slot
// and waits for CheckList.
void c_Coumpund::onMouseUp() {
    if (drag_.dragging()) drag_.end();
    if (c_StaticClass::g_DroppedCompound) {
        engine::log::info("GO BACK");
        goHome();
        return;
    }
    c_StaticClass::g_DroppedCompound = this;
    engine::log::info("null and assigned");
    engine::log::info(gameObject().name);
}

void c_Coumpund::declare(engine::TypeBuilder<c_Coumpund>& t) {
    t.field("Solid", &c_Coumpund::Solid)
        .field("Liquid", &c_Coumpund::Liquid)
        .field("Gas", &c_Coumpund::Gas)
        .field("reactantName", &c_Coumpund::reactantName)
        .field("offSet", &c_Coumpund::offSet)
        .field("screenPoint", &c_Coumpund::screenPoint)
        .field("animateFlag", &c_Coumpund::animateFlag)
        .op("SetModels", &c_Coumpund::SetModels)
        .op("Animate", &c_Coumpund::Animate);
}

// ---- the game ----

c_GameManager::c_GameManager() {
    for (size_t i = 0; i < kTable.size(); ++i) compoundArray[i] = kTable[i].formula;
    for (size_t i = 0; i < products().size(); ++i) productArray[i] = products()[i].formula;
}

std::vector<std::string> c_GameManager::reactantsOf(const std::string& product) {
    for (const Product& p : products())
        if (product == p.formula) return p.reactants;
    return {};
}

std::string c_GameManager::GetQuestionText(int n) const {
    if (n < 0 || n >= kProducts) return "";
    return products()[static_cast<size_t>(n)].question;
}

void c_GameManager::awake() {
    // Kept for the manager's life; the gate leaves the event with it.
    gate_.changed = [this](bool found) { TrackFound(found); };
    gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, trackFlag, false, true);
    rounds_.round().owner = "c_GameManager";
}

engine::Text* c_GameManager::scoreText() const {
    return scoretxt ? scoretxt->getComponentInChildren<engine::Text>(true) : nullptr;
}

void c_GameManager::start() {
    startStep(setUp());
}

// A coroutine, so that in AR mode it can pause between building the substances and asking the
// first question. The substances stay inactive during the wait; without AR it runs straight on.
engine::Step c_GameManager::setUp() {
    if (engine::Text* score = scoreText()) score->text = std::to_string(correctans);
    if (ReactionTable) {
        WrongBlast = ReactionTable->getComponentInChildren<engine::ParticleSystem>(true);
        BeakerRenderer = ReactionTable->getComponentInChildren<engine::MeshRenderer>(true);
    } else {
        engine::log::error(describe() + ": ReactionTable is empty");
    }
    if (AnswerPanel) {
        resultText = AnswerPanel->getComponentInChildren<engine::Text>(true);
        AnswerPanel->setActive(false);
    }
    if (playAgainButton) playAgainButton->setActive(false);
    g_StartTime = engine::time().time;
    g_TimeInterval = 0.f;
    // The slot is static and outlives the manager, so a substance left from an earlier game must
    // not count as a drop in this one.
    c_StaticClass::g_DroppedCompound = nullptr;
    CreateCompound();
    if (isAR)
        co_await engine::until([this] {
            gate_.catchUp();
            return trackFlag;
        });
    ChooseQuestionAndMaterials();
}

// Makes one inactive copy of the template per formula, under the same index as in compoundArray.
// If the component is missing, the copy is destroyed and the loop stops, since further copies
// would lack it too.
void c_GameManager::CreateCompound() {
    if (!compoundTemplate) {
        engine::log::error(describe() + ": compoundTemplate is empty");
        return;
    }
    for (size_t i = 0; i < compoundArray.size(); ++i) {
        engine::GameObject& o = world().instantiate(*compoundTemplate);
        c_Coumpund* c = o.getComponent<c_Coumpund>();
        if (!c) {
            engine::log::error(describe() + ": compoundTemplate has no c_Coumpund");
            world().destroyImmediate(o);
            return;
        }
        CompoundScripts[i] = c;
        c->setCompundName(compoundArray[i]);
        c->reactantName.clear();
        // FindReactants looks the substance up by its object's name, so the name must be set
        // before that call.
        o.name = compoundArray[i];
        FindReactants(*c);
        o.setActive(false);
        // Nothing moves here, but the call gives goHome a valid target.
        c->setPosition(o.transform().position());
        o.setParent(&gameObject(), true);
    }
}

void c_GameManager::FindReactants(c_Coumpund& temp) {
    const std::string& name = temp.gameObject().name;
    if (std::find(productArray.begin(), productArray.end(), name) == productArray.end()) return;
    temp.reactantName = reactantsOf(name);
}

c_Coumpund* c_GameManager::substance(const std::string& formula) const {
    for (const auto& c : CompoundScripts)
        if (c && c->gameObject().name == formula) return c.get();
    return nullptr;
}

int c_GameManager::GetRandom() {
    return engine::random().range(0, kSubstances - 1);
}

// Draws an index whose substance exists, is not the product being asked and is not already on
// offer. A negative result adds nothing, which the caller notices by the unchanged size of the
// list.
void c_GameManager::SelectRandom() {
    auto free = [this](int n) {
        c_Coumpund* c = CompoundScripts[static_cast<size_t>(n)].get();
        if (!c || c == QuestionCompound.get()) return false;
        return std::none_of(availableComponents.begin(), availableComponents.end(),
                            [c](const engine::Ref<c_Coumpund>& a) { return a.get() == c; });
    };
    num = kit::drawUntil([this] { return GetRandom(); }, free, -1, "a distractor");
    if (num >= 0) availableComponents.push_back(CompoundScripts[static_cast<size_t>(num)]);
}

// The reactants go in first so that the question can be answered, then distractors fill the row up
// to kOffers. SO2, with two reactants, gets six distractors; Cu(OH)2, with four, gets four.
void c_GameManager::ChooseQuestionAndMaterials() {
    questionID = engine::random().range(0, kProducts);
    if (questionText) questionText->text = GetQuestionText(questionID);
    QuestionCompound = substance(productArray[static_cast<size_t>(questionID)]);
    availableComponents.clear();
    if (!QuestionCompound) {
        engine::log::error(describe() + ": no substance object for " +
                           productArray[static_cast<size_t>(questionID)]);
        return;
    }
    for (const std::string& r : QuestionCompound->reactantName)
        if (c_Coumpund* c = substance(r)) availableComponents.push_back(c);
    while (static_cast<int>(availableComponents.size()) < kOffers) {
        const size_t before = availableComponents.size();
        SelectRandom();
        // Without this exit, draws that find no free substance could keep the loop running forever
        // with the row still short.
        if (availableComponents.size() == before) break;
    }
    kit::swapShuffle(availableComponents, 0, static_cast<int>(availableComponents.size()) - 1);
    for (size_t i = 0; i < availableComponents.size(); ++i) {
        c_Coumpund* c = availableComponents[i].get();
        if (i < positions.size() && positions[i]) c->setPosition(positions[i]->transform().position());
        c->gameObject().setActive(true);
    }
}

void c_GameManager::update() {
    // Releases during a pour are not checked: a substance accepted at 10 s blocks this until 12.25
    // s.
    if (engine::input().getMouseButtonUp(0) && engine::time().time >= g_StartTime + g_TimeInterval)
        CheckList();
}

// Either starts the pour of the substance waiting in the shared slot or sends it home. An accepted
// one keeps the slot until AddTableList frees it, which makes onMouseUp turn others away
// meanwhile; a rejected one frees it at once.
void c_GameManager::CheckList() {
    c_Coumpund* c = c_StaticClass::g_DroppedCompound.get();
    if (!c) return;
    g_TimeInterval = kPourSeconds;
    bool inside = false;
    if (ReactionTable) {
        const engine::Vector3 t = ReactionTable->transform().position();
        const engine::Vector3 s = ReactionTable->transform().localScale;
        const engine::Vector3 p = c->transform().position();
        // Half the table's scale is allowed on either side in x, while y has only an upper limit
        // and z is not tested. For a table at x 4 with scale 2, x must lie strictly between 3 and
        // 5.
        inside = p.x > t.x - 0.5f * s.x && p.x < t.x + 0.5f * s.x && p.y < t.y + s.y;
    }
    if (inside) {
        g_StartTime = engine::time().time;
        // This also makes the drop point the new home, so a substance dragged again during its
        // pour returns there.
        if (DropPoint) c->setPosition(DropPoint->transform().position());
        c->animateFlag = true;
        c->Animate();
        ccomponent = c;
        // The delay equals the interval set above, so the verdict comes as the pour ends. The
        // method is named by a string, so the compiler will not notice a rename.
        invoke("AddTableList", kPourSeconds);
    } else {
        c->goHome();
        c_StaticClass::g_DroppedCompound = nullptr;
    }
    const c_Coumpund* now = c_StaticClass::g_DroppedCompound.get();
    engine::log::info(now ? now->gameObject().name : std::string("null"));
}

void c_GameManager::hideAll() {
    for (size_t i = 0; i < compoundArray.size(); ++i)
        if (CompoundScripts[i]) CompoundScripts[i]->gameObject().setActive(false);
}

// Adds the poured substance and judges the whole list again. One formula outside the wanted
// reactants loses the round at once; a correct but incomplete list waits for the next pour. For
// MgCl2, Mg alone is one of two and returns, and HCl then completes it.
void c_GameManager::AddTableList() {
    c_StaticClass::g_DroppedCompound = nullptr;
    if (ccomponent) {
        TableCompounds.push_back(ccomponent);
        ccomponent->gameObject().setActive(false);
    }
    ccomponent = nullptr;
    if (!QuestionCompound) return;
    const std::vector<std::string>& wanted = QuestionCompound->reactantName;
    for (const auto& c : TableCompounds) {
        if (c && std::find(wanted.begin(), wanted.end(), c->compundName()) != wanted.end()) continue;
        isCorrect = false;
        if (BeakerRenderer) BeakerRenderer->setEnabled(false);
        if (WrongBlast) WrongBlast->play();
        hideAll();
        ShowResult();
        return;
    }
    // Comparing counts is enough: each entry has passed the test above, and a substance is hidden
    // once poured, so it cannot be added twice in a round.
    if (TableCompounds.size() != wanted.size()) return;
    isCorrect = true;
    if (BeakerRenderer) BeakerRenderer->setEnabled(false);
    hideAll();
    ShowResult();
}

// Expects isCorrect to be set for this round, and updates the counters before ended() reads them.
// The next round is scheduled only while the game goes on: the tenth right answer or the fourth
// wrong one schedules no ResetStage and shows the play again button.
void c_GameManager::ShowResult() {
    if (questionText) questionText->gameObject().setActive(false);
    if (AnswerPanel) AnswerPanel->setActive(true);
    if (resultText) resultText->text.clear();
    std::string result;
    if (isCorrect) {
        ++correctans;
        if (engine::Text* score = scoreText()) score->text = "Score: " + std::to_string(correctans);
        if (correctans < kWinAt) {
            for (size_t i = 0; i < TableCompounds.size(); ++i) {
                if (i > 0) result += " + ";
                if (TableCompounds[i]) result += TableCompounds[i]->compundName();
            }
            result += " ---> " + GetQuestionText(questionID);
            invoke("ResetStage", kResultSeconds);
        } else {
            result = "Game over...";
        }
    } else {
        // Despite its name, this counter holds the remaining health; it starts at 4 and falls by
        // one per wrong answer.
        --wrongans;
        if (wrongans <= 0) {
            result = "You Lost...";
        } else {
            result = "WRONG ANSWER\n\n You have " + std::to_string(wrongans) + " Health left.";
            invoke("ResetStage", kResultSeconds);
        }
    }
    if (resultText) resultText->text = result;
    if (ended() && playAgainButton) playAgainButton->setActive(true);
    rounds_.verdict(isCorrect);
}

// The old substances must be hidden before the new row is chosen, because that step switches its
// own on. Emptying TableCompounds keeps the last round's reactants from being counted in this one.
void c_GameManager::ResetStage() {
    if (AnswerPanel) AnswerPanel->setActive(false);
    if (questionText) questionText->gameObject().setActive(true);
    if (BeakerRenderer) BeakerRenderer->setEnabled(true);
    hideAll();
    TableCompounds.clear();
    availableComponents.clear();
    ChooseQuestionAndMaterials();
}

void c_GameManager::PlayAgain() {
    if (auto* loader = world().findObjectOfType<LoaderScript>()) {
        loader->ReplayGameScene();
        return;
    }
    engine::log::error(describe() + ": no LoaderScript in the scene to start a new game");
}

void c_GameManager::declare(engine::TypeBuilder<c_GameManager>& t) {
    t.field("compoundTemplate", &c_GameManager::compoundTemplate)
        .field("questionID", &c_GameManager::questionID)
        .field("questionText", &c_GameManager::questionText)
        .field("num", &c_GameManager::num)
        .field("ReactionTable", &c_GameManager::ReactionTable)
        .field("DropPoint", &c_GameManager::DropPoint)
        .field("AnswerPanel", &c_GameManager::AnswerPanel)
        .field("isCorrect", &c_GameManager::isCorrect)
        .field("g_TimeInterval", &c_GameManager::g_TimeInterval)
        .field("positions", &c_GameManager::positions)
        .field("isAR", &c_GameManager::isAR)
        .field("trackFlag", &c_GameManager::trackFlag)
        .field("correctans", &c_GameManager::correctans)
        .field("wrongans", &c_GameManager::wrongans)
        .field("scoretxt", &c_GameManager::scoretxt)
        .field("playAgainButton", &c_GameManager::playAgainButton)
        .op("TrackFound", &c_GameManager::TrackFound)
        .op("CreateCompound", &c_GameManager::CreateCompound)
        .op("ChooseQuestionAndMaterials", &c_GameManager::ChooseQuestionAndMaterials)
        .op("SelectRandom", &c_GameManager::SelectRandom)
        .op("CheckList", &c_GameManager::CheckList)
        .op("AddTableList", &c_GameManager::AddTableList)
        .op("ShowResult", &c_GameManager::ShowResult)
        .op("ResetStage", &c_GameManager::ResetStage)
        .op("PlayAgain", &c_GameManager::PlayAgain);
}

}  // namespace Class8

void registerMetalReactions(engine::Registry& r) {
    r.add<Class8::c_Coumpund>("Class8.c_Coumpund");
    r.add<Class8::c_GameManager>("Class8.c_GameManager");
}
