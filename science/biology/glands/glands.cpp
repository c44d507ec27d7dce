/*
 * Runs a matching game about glands and a panel that explains them. On start the game copies a
 * template, gives each copy a random type, writes one of that type's sentences to the text with
 * the same index, then shuffles the positions. Each update handles dragging, and Drop either snaps
 * a gland to a free holder or sends it home. f_Submit judges by text: the sentence at an index
 * must be among those carried by the gland in that holder. The panel class works alone and turns
 * the name of a pressed object into text.
 */
#include "science/biology/glands/glands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "kit/draws/draws.h"
#include "kit/pointer/pointer_ray.h"
#include "science/biology/glands/register_glands.h"

namespace engine {
// The table is static, so the span outlives the call. nameOf searches it by value, so the order of
// the rows does not matter there.
std::span<const EnumName<Class8::e_Glands>> EnumNames<Class8::e_Glands>::names() {
    using T = Class8::e_Glands;
    static constexpr std::array<EnumName<T>, 6> kNames{{{"pituitary", T::pituitary},
                                                        {"thyroid", T::thyroid},
                                                        {"testes", T::testes},
                                                        {"ovary", T::ovary},
                                                        {"pancreas", T::pancreas},
                                                        {"adrenal", T::adrenal}}};
    return kNames;
}
}  // namespace engine

namespace Class8 {

namespace {

// These sentences are also the answer key, as f_Submit compares whole strings. Each must stand
// under one gland only; the same sentence under two would make either gland count as right.
constexpr const char* kPituitary[] = {"Produces growth hormone.", "This is called the master gland.",
                                      "Releases hormones that controls all other glands."};
constexpr const char* kThyroid[] = {"Releases thyroxin which aids in metabolism.",
                                    "Deficiency of hormone produced by this causes goitre."};
constexpr const char* kTestes[] = {
    "Releases testosterone to control the development of male sex organ and male features.",
    "Releases sperm to help in reproduction.", "Help develop pubic hair and body hair in men."};
constexpr const char* kOvary[] = {
    "Releases oestrogen to help in controlling the development of female sex organs.",
    "Releases hormones to help develop breasts and mammary glands in women.",
    "Help develop pubic hair and body hair in women.",
    "Releases hormone that controls uterus changes in menstrual cycle.",
    "Produces eggs and releases them periodically."};
constexpr const char* kPancreas[] = {"Releases insulin that reduces blood sugar level.",
                                     "deficiency of the hormone produced by this causes diabetes."};
constexpr const char* kAdrenal[] = {
    "Releases adrenaline in a flight or fight situation.",
    "Secretes hormones which maintain the correct salt balance in the blood."};

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Both edges count as inside: centre 2 and half 0.5 accept 1.5 to 2.5.
bool within(float value, float centre, float half) {
    return value >= centre - half && value <= centre + half;
}

}  // namespace

// ---- a gland ----

std::span<const char* const> c_gland::functionsOf(e_Glands type) {
    // The lists hold two to five sentences, so they go out as spans over the constant arrays, with
    // nothing copied. A new type needs a case here, a row in the name table and an entry in
    // modelIndex.
    switch (type) {
        case e_Glands::pituitary:
            return kPituitary;
        case e_Glands::thyroid:
            return kThyroid;
        case e_Glands::testes:
            return kTestes;
        case e_Glands::ovary:
            return kOvary;
        case e_Glands::pancreas:
            return kPancreas;
        case e_Glands::adrenal:
            return kAdrenal;
    }
    // A value with no case above gets an empty list, and so a gland without sentences.
    return {};
}

std::string c_gland::nameOf(e_Glands type) {
    for (const auto& n : engine::EnumNames<e_Glands>::names())
        if (n.value == type) return std::string(n.name);
    return {};
}

// Sets the type and refills glandFunctions together, so the two stay in step. Writing _thisGland
// alone would leave the old type's sentences in use.
void c_gland::glandName(e_Glands type) {
    _thisGland = type;
    SetFunctions();
}

void c_gland::SetFunctions() {
    // Cleared first, so a second call replaces the sentences rather than adding to them.
    glandFunctions.clear();
    for (const char* f : functionsOf(_thisGland)) glandFunctions.emplace_back(f);
}

void c_gland::declare(engine::TypeBuilder<c_gland>& t) {
    t.field("_thisGland", &c_gland::_thisGland)
        .field("glandFunctions", &c_gland::glandFunctions)
        .field("initPos", &c_gland::initPos);
}

// ---- the game ----

int c_810_Manager::modelIndex(int glandType) {
    // The models stand in an order of their own, and this table joins it to the type numbers: type
    // 3 takes model 1. No two types share a model. A change to either order must be made here too.
    switch (glandType) {
        case 0:
            return 2;  // pituitary
        case 1:
            return 3;  // thyroid
        case 2:
            return 5;  // testes
        case 3:
            return 1;  // ovary
        case 4:
            return 4;  // pancreas
        case 5:
            return 0;  // adrenal
        default:
            return -1;
    }
}

void c_810_Manager::start() {
    show(tutorialPanel, true);
    show(YouWonPanel, false);
    show(YouLoosePanel, false);
    holdersArray.fill(holder{});
    clicked = false;
    // The drag rule must be in place before update can begin the first drag.
    drag_.rule.constraint = kit::DragConstraint::FixAxis;
    drag_.rule.axis = 2;
    drag_.rule.value = 0.f;
    drag_.rule.depthFromObject = true;
    CreateGlands();
}

void c_810_Manager::CreateGlands() {
    glandList.clear();
    if (!glandTemplate) {
        engine::log::error(describe() + ": no gland template to copy");
        return;
    }
    engine::Random& rng = engine::random();
    // Slot i ties a text to a gland, as the sentence in functionList[i] comes from gland i's own
    // list. Types may repeat; two glands of one type can then trade holders and both still count
    // as right.
    for (int i = 0; i < kGlands; ++i) {
        engine::GameObject& copy = world().instantiate(*glandTemplate, &gameObject());
        auto* gland = copy.getComponent<c_gland>();
        // The unusable copy is removed and glandList stays shorter, which is why the shuffle
        // counts the list and not kGlands.
        if (!gland) {
            engine::log::error(describe() + ": the gland template has no c_gland");
            world().destroy(copy);
            continue;
        }
        glandList.emplace_back(gland);
        const auto type = static_cast<e_Glands>(rng.range(0, kTypes));
        // The type must be set before a sentence is drawn, since this call fills the list that the
        // draw indexes.
        gland->glandName(type);
        if (engine::TextMesh* text = functionList[static_cast<size_t>(i)].get()) {
            const int n = static_cast<int>(gland->glandFunctions.size());
            text->text = gland->glandFunctions[static_cast<size_t>(rng.range(0, n))];
        } else {
            engine::log::error(describe() + ": functionList has no text " + std::to_string(i));
        }
        copy.name = c_gland::nameOf(type);
        copy.setActive(true);
        const engine::Vector3 at = startPos + engine::Vector3(kSpacing * static_cast<float>(i), 0.f, 0.f);
        copy.transform().setPosition(at);
        gland->initPos = at;
        // The model becomes a child of the copy, so it moves along in the shuffle and in a drag.
        // Without a model the gland still takes part.
        if (engine::GameObject* model = GetModel(static_cast<int>(type)))
            world().instantiate(*model, at, engine::Quaternion::identity(), &copy);
    }
    const int n = static_cast<int>(glandList.size());
    // Until now the glands stand in the order of their texts, which would give the answers away. A
    // swap trades two positions and leaves the order of glandList alone.
    for (int pass = 0; pass < kShufflePasses; ++pass)
        kit::swapShuffle(0, n, 0, n, [this](int i, int j) {
            c_gland& a = *glandList[static_cast<size_t>(i)];
            c_gland& b = *glandList[static_cast<size_t>(j)];
            const engine::Vector3 pa = a.transform().position();
            a.transform().setPosition(b.transform().position());
            b.transform().setPosition(pa);
            // The home must follow the swap, or a failed drop would send the gland to its place
            // before the shuffle.
            a.initPos = a.transform().position();
            b.initPos = b.transform().position();
        });
}

engine::GameObject* c_810_Manager::GetModel(int glandType) {
    const int index = modelIndex(glandType);
    // A type without a mapping gives null quietly, while a mapped model that is absent is logged
    // first.
    if (index < 0) return nullptr;
    if (static_cast<size_t>(index) >= glandModels.size() || !glandModels[static_cast<size_t>(index)]) {
        engine::log::error(describe() + ": no gland model " + std::to_string(index));
        return nullptr;
    }
    return glandModels[static_cast<size_t>(index)].get();
}

void c_810_Manager::update() {
    round_.tick();
    const engine::InputSystem& input = engine::input();
    // Takes the nearest object tagged Player, if drag_ accepts it. clicked is set only after both
    // tests, so a failed press leaves the next one free to try again.
    if (!clicked && input.getMouseButtonDown(0)) {
        kit::PointerQuery q;
        q.tag = "Player";
        q.nearestOnly = true;
        const auto found = kit::pointerRay(q);
        if (!found || !found->gameObject) return;
        if (!drag_.begin(*found->gameObject, input.mousePosition())) return;
        hit = *found;
        dragged_ = found->gameObject;
        clicked = true;
        if (const engine::Camera* camera = engine::Camera::main()) {
            ray = camera->screenPointToRay(
                engine::Vector3(input.mousePosition().x, input.mousePosition().y, 0.f));
            screenPoint = camera->worldToScreenPoint(dragged_->transform().position());
        }
        offSet = drag_.offset();
        return;
    }
    if (!clicked) return;
    // The held object can be destroyed during a drag. Without this reset clicked would stay true
    // and block every later press.
    if (!dragged_) {
        drag_.end();
        clicked = false;
        return;
    }
    if (input.getMouseButton(0)) {
        if (const engine::Camera* camera = engine::Camera::main())
            screenPoint = camera->worldToScreenPoint(dragged_->transform().position());
        drag_.follow(input.mousePosition());
    }
    if (input.getMouseButtonUp(0)) {
        drag_.end();
        clicked = false;
        // The pointer is taken before dragged_ is cleared, and the drag has ended before Drop sets
        // the final place.
        engine::GameObject* dropped = dragged_.get();
        dragged_.reset();
        Drop(dropped->getComponent<c_gland>());
    }
}

void c_810_Manager::Drop(c_gland* droppedGland) {
    // A dragged object without c_gland stays where it was let go.
    if (!droppedGland) return;
    const engine::Vector3 p = droppedGland->transform().position();
    // The first free holder that contains the gland takes it, so where areas overlap the lower
    // index wins.
    for (size_t i = 0; i < holderArray.size(); ++i) {
        holder& record = holdersArray[i];
        const engine::GameObject* area = holderArray[i].get();
        if (record.droppedFlag || !area) continue;
        if (!inArea(area->transform(), p)) continue;
        const engine::Vector3 c = area->transform().position();
        record.droppedFlag = true;
        record.droppedGland = droppedGland;
        record.droppedPos = c;
        droppedGland->transform().setPosition(c);
        return;
    }
    // No free holder took the gland, whether it was let go outside them or over a filled one, so
    // it goes back to its place after the shuffle.
    droppedGland->transform().setPosition(droppedGland->initPos);
}

bool c_810_Manager::inArea(const engine::Transform& area, const engine::Vector3& p) {
    // The area is an unrotated box with localScale as its full width and height. Centre (1, 2) and
    // scale (2, 1) accept x from 0 to 2 and y from 1.5 to 2.5; depth is ignored.
    const engine::Vector3 c = area.position();
    const engine::Vector3 s = area.localScale;
    return within(p.x, c.x, s.x / 2.f) && within(p.y, c.y, s.y / 2.f);
}

void c_810_Manager::hideTutorial() {
    show(tutorialPanel, false);
}

void c_810_Manager::f_Submit() {
    // One empty holder stops the submit without a verdict, so the player can go on placing glands.
    if (std::any_of(holdersArray.begin(), holdersArray.end(),
                    [](const holder& h) { return !h.droppedFlag; })) {
        engine::log::info("not all entered");
        return;
    }
    engine::log::info("all entered");
    bool won = true;
    // Index i links a holder's record to its text. The master gland sentence accepts any pituitary
    // gland, not just the copy it was drawn from. A missing gland or text counts as wrong.
    for (size_t i = 0; i < holdersArray.size(); ++i) {
        const c_gland* gland = holdersArray[i].droppedGland.get();
        const engine::TextMesh* text = functionList[i].get();
        const bool right = gland && text &&
                           std::find(gland->glandFunctions.begin(), gland->glandFunctions.end(),
                                     text->text) != gland->glandFunctions.end();
        if (!right) {
            engine::log::info("WRONG");
            show(YouLoosePanel, true);
            won = false;
            break;
        }
    }
    if (won) {
        engine::log::info("All correct");
        show(YouWonPanel, true);
        round_.win();
    } else {
        round_.lose();
    }
}

void c_810_Manager::f_Replay() {
    // The reload brings start round again, which draws new types, sentences and places.
    world().scenes().reloadActiveByIndex(describe());
}

void c_810_Manager::declare(engine::TypeBuilder<c_810_Manager>& t) {
    t.field("glandModels", &c_810_Manager::glandModels)
        .field("glandTemplate", &c_810_Manager::glandTemplate)
        .field("functionList", &c_810_Manager::functionList)
        .field("glandList", &c_810_Manager::glandList)
        .field("holderArray", &c_810_Manager::holderArray)
        .field("startPos", &c_810_Manager::startPos)
        .field("clicked", &c_810_Manager::clicked)
        .field("YouWonPanel", &c_810_Manager::YouWonPanel)
        .field("YouLoosePanel", &c_810_Manager::YouLoosePanel)
        .field("tutorialPanel", &c_810_Manager::tutorialPanel)
        .field("offSet", &c_810_Manager::offSet)
        .field("screenPoint", &c_810_Manager::screenPoint)
        .op("hideTutorial", &c_810_Manager::hideTutorial)
        .op("f_Submit", &c_810_Manager::f_Submit)
        .op("f_Replay", &c_810_Manager::f_Replay);
}

// ---- the learn panel ----

namespace Adolescence {

// The keys are object names, matched exactly and with case; kidneyObj leads to the adrenal text.
// An object renamed in the scene loses its text. The result points to a literal, so it stays
// valid.
const char* c_810_LearnManager::textFor(const std::string& name) {
    if (name == "kidneyObj")
        return "<b>Adrenal glands</b>\nThey sit on top of the kidneys. Their hormones help control "
               "metabolism, the "
               "immune system, blood pressure and the body's answer to stress. In danger they release "
               "adrenaline, which readies the body to fight or flee.";
    if (name == "OvaryObj")
        return "<b>Ovary</b>\nThe two ovaries make the eggs. Their hormones bring the female secondary "
               "sexual "
               "characters at puberty and control the menstrual cycle and fertility.";
    if (name == "PancreasObj")
        return "<b>Pancreas</b>\nIt does two jobs: it makes juices that digest food, and it releases the "
               "hormones insulin and glucagon, which keep the sugar in the blood at the right level.";
    if (name == "PituitaryObj")
        return "<b>Pituitary gland</b>\nA gland the size of a pea at the base of the brain. Its hormones "
               "control growth and tell the other glands what to do, so it is called the master gland.";
    if (name == "TestesObj")
        return "<b>Testes</b>\nThe testes make sperm and the hormone testosterone, which brings the male "
               "characters at puberty, such as facial hair and a deeper voice.";
    if (name == "ThyroidObj")
        return "<b>Thyroid</b>\nA butterfly-shaped gland in the neck. Its hormone thyroxin controls "
               "metabolism. "
               "Too little iodine in food makes the thyroid swell: this is goitre.";
    return nullptr;
}

void c_810_LearnManager::start() {
    // Looks for the text inside the panel before hiding it. If there is none, SetText later does
    // nothing.
    if (infoPanel) infoText = infoPanel->getComponentInChildren<engine::Text>(true);
    if (!infoText) engine::log::error(describe() + ": infoPanel has no text");
    show(infoPanel, false);
}

void c_810_LearnManager::update() {
    kit::PointerQuery q;
    // Acts at the moment of the press and within kReach. The query sets no tag, so the panel opens
    // for whatever object is found.
    q.moment = kit::PointerMoment::Down;
    q.maxDistance = kReach;
    const auto found = kit::pointerRay(q);
    if (!found || !found->gameObject) return;
    hit = *found;
    SetText(found->gameObject->name);
    show(infoPanel, true);
}

void c_810_LearnManager::f_CloseInfo() {
    show(infoPanel, false);
}

void c_810_LearnManager::SetText(const std::string& name) {
    const char* text = textFor(name);
    // An unknown name leaves the earlier text in place.
    if (text && infoText) infoText->setText(text);
}

void c_810_LearnManager::declare(engine::TypeBuilder<c_810_LearnManager>& t) {
    t.field("infoPanel", &c_810_LearnManager::infoPanel)
        .field("infoText", &c_810_LearnManager::infoText)
        .op("f_CloseInfo", &c_810_LearnManager::f_CloseInfo)
        .op("SetText", &c_810_LearnManager::SetText);
}

}  // namespace Adolescence

}  // namespace Class8

// Adds the gland, the game and the learn panel under full dotted names. These are plain strings,
// so renaming a class does not change them.
void registerGlands(engine::Registry& r) {
    r.add<Class8::c_gland>("Class8.c_gland");
    r.add<Class8::c_810_Manager>("Class8.c_810_Manager");
    r.add<Class8::Adolescence::c_810_LearnManager>("Class8.Adolescence.c_810_LearnManager");
}
