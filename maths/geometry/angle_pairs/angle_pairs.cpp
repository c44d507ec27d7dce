/*
 * Runs the angle-pair game and the learn mode beside it. In the game ChangeAngle picks a kind of
 * pair and an angle that has such a partner; a pressed AngleID sends its SelfID to ChoiceManager,
 * which compares it with the partner's ID and changes score or health. In the learn mode AngleType
 * stores a kind in AngleDecider, and AngleSelected reads it to know which partner to enlarge. Both
 * modes index their partner lists by the same kind numbers, 0 to 3.
 */
#include "maths/geometry/angle_pairs/angle_pairs.h"

#include <algorithm>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/random.h"

namespace Class7 {

namespace {
// The normal size of an angle part. Factors are applied to this constant and not to the current
// scale, so repeated hover calls do not add up.
const engine::Vector3 kRest(1.f / 3.f, 1.f / 3.f, 1.f / 3.f);
const char* const kKindNames[4] = {"corresponding", "alternate interior", "alternate exterior",
                                   "consecutive interior"};

void scaleTo(const engine::Ref<engine::GameObject>& part, float factor) {
    if (part) part->transform().localScale = kRest * factor;
}
}  // namespace

// ---- AngleID ----

void AngleID::awake() {
    thisCollider = gameObject().getComponent<engine::MeshCollider>();
    // The order must match the kind numbers, since a kind is used directly as the index. Until
    // this has run the list is empty and CheckIfPossible answers false for every kind.
    AnglesTypeArray = {CorrespondingID, AlternateInteriorID, AlternateExteriorID, ConsecutiveInteriorID};
}

void AngleID::onMouseExit() {
    // The angle being asked about stays large when the pointer leaves; ChangeAngle shrinks it when
    // the question ends.
    if (!isSelected) ChangeSize(false);
}

void AngleID::onMouseDown() {
    ChoiceManager::Instance()->CheckPlayerInput(SelfID);
}

void AngleID::ChangeSize(bool setBig) {
    if (!engine::fieldSet(*this, thisTransform, "thisTransform")) return;
    scaleTo(thisTransform, setBig ? static_cast<float>(ScaleFactor) : 1.f);
}

bool AngleID::CheckIfPossible(int angleTypeChoice) const {
    if (angleTypeChoice < 0 || static_cast<size_t>(angleTypeChoice) >= AnglesTypeArray.size()) return false;
    // A partner ID of 0 means that the angle has no partner of this kind, so 0 cannot serve as the
    // SelfID of a partner.
    return AnglesTypeArray[static_cast<size_t>(angleTypeChoice)] != 0;
}

void AngleID::declare(engine::TypeBuilder<AngleID>& t) {
    t.field("ScaleFactor", &AngleID::ScaleFactor)
        .field("thisTransform", &AngleID::thisTransform)
        .field("SelfID", &AngleID::SelfID)
        .field("CorrespondingID", &AngleID::CorrespondingID)
        .field("AlternateInteriorID", &AngleID::AlternateInteriorID)
        .field("AlternateExteriorID", &AngleID::AlternateExteriorID)
        .field("ConsecutiveInteriorID", &AngleID::ConsecutiveInteriorID)
        .field("isSelected", &AngleID::isSelected)
        .op("ChangeSize", &AngleID::ChangeSize);
}

// ---- ChoiceManager ----

AngleID* ChoiceManager::enlarged() const {
    // asked_ is needed because PCChoice is 0 by default, which would otherwise pass for a question
    // about the first angle.
    if (!asked_ || PCChoice < 0 || static_cast<size_t>(PCChoice) >= angleArray.size()) return nullptr;
    return angleArray[static_cast<size_t>(PCChoice)].get();
}

void ChoiceManager::setColliders(bool on) {
    for (auto& a : angleArray)
        if (a && a->thisCollider) a->thisCollider->setEnabled(on);
}

void ChoiceManager::ResetGame() {
    // A fresh round comes first, because the calls below can already report to it: ChangeHealth(0)
    // posts a loss when initHealth is 0 or less. The calls with 0 are there to redraw the labels.
    round_ = kit::GameRound<Analytics>();
    round_.owner = describe();
    if (engine::fieldSet(*this, LostPanel, "LostPanel")) LostPanel->setActive(false);
    setColliders(true);
    Score = 0;
    ChangeScore(0);
    Health = initHealth;
    ChangeHealth(0);
    ChangeAngle();
}

void ChoiceManager::CheckPlayerInput(int ID) {
    AngleID* asked = enlarged();
    // The enlarged angle's list gives the expected ID: if its entry for kind 1 is 6, only the
    // angle with SelfID 6 is right. A wrong press costs a life and keeps the same question.
    const bool right = asked && asked->CheckIfPossible(AngleTypeChoice) &&
                       ID == asked->AnglesTypeArray[static_cast<size_t>(AngleTypeChoice)];
    if (right) {
        ChangeScore(1);
        ChangeAngle();
    } else {
        ChangeHealth(-1);
    }
}

void ChoiceManager::ChangeScore(int score) {
    Score += score;
    if (engine::fieldSet(*this, TextScore, "TextScore")) TextScore->text = std::to_string(Score) + " :S";
    // Exactly at 20, once a game: no panel, play goes on.
    if (score != 0 && Score == 20) round_.win();
}

void ChoiceManager::ChangeHealth(int health) {
    Health += health;
    if (engine::fieldSet(*this, TextHealth, "TextHealth")) {
        std::string lives;
        // One block per life, so a Health of 3 draws three; at 0 or below the loop adds nothing.
        for (int i = 0; i < Health; ++i) lives += "\u2590";
        TextHealth->text = lives + " :H";
    }
    if (Health > 0) return;
    round_.lose();
    ShowLostPanel();
}

void ChoiceManager::ShowLostPanel() {
    // With the colliders off the angles can't be pressed, so no more answers arrive until
    // ResetGame turns them on again.
    setColliders(false);
    if (engine::fieldSet(*this, LostPanel, "LostPanel")) LostPanel->setActive(true);
}

std::vector<int> ChoiceManager::askableKinds() {
    std::vector<int> kinds;
    // A kind needs a prompt to be asked, and only four kinds exist, so extra entries in textArray
    // are ignored.
    const int prompts = static_cast<int>(std::min<size_t>(textArray.size(), 4));
    for (int k = 0; k < prompts; ++k) {
        bool some = false;
        for (auto& a : angleArray) some = some || (a && a->CheckIfPossible(k));
        if (some) {
            // This runs for each new question, so reported_ keeps the error from repeating: kind 2
            // sets the bit with value 4 and is silent from then on.
            kinds.push_back(k);
        } else if (!(reported_ & (1u << k))) {
            reported_ |= 1u << k;
            engine::log::error(describe() + ": no angle of angleArray has a " + kKindNames[k] +
                               " partner; that prompt is never asked");
        }
    }
    return kinds;
}

void ChoiceManager::ChangeAngle() {
    // The old question must be undone while asked_ is still true, since enlarged() returns null
    // afterwards. The old prompt below depends on the same flag.
    if (AngleID* before = enlarged()) {
        before->isSelected = false;
        before->ChangeSize(false);
    }
    if (asked_ && static_cast<size_t>(AngleTypeChoice) < textArray.size() &&
        textArray[static_cast<size_t>(AngleTypeChoice)])
        textArray[static_cast<size_t>(AngleTypeChoice)]->gameObject().setActive(false);
    asked_ = false;

    const std::vector<int> kinds = askableKinds();
    if (kinds.empty()) {
        engine::log::error(describe() + ": no prompt can be asked of these angles");
        // Leaves asked_ false, so enlarged() stays null and no angle is marked as selected.
        return;
    }
    engine::Random& rng = engine::random();
    // The draw is an index into kinds, not a kind: with kinds {0, 2} a draw of 1 asks kind 2.
    AngleTypeChoice = kinds[static_cast<size_t>(rng.rangeInclusive(0, static_cast<int>(kinds.size()) - 1))];
    if (auto& prompt = textArray[static_cast<size_t>(AngleTypeChoice)]) prompt->gameObject().setActive(true);
    // Among the angles that have a partner of this kind, each as likely as the next.
    std::vector<int> candidates;
    // This can't end up empty, because askableKinds lists a kind only if some angle passes this
    // same test. The draw below relies on that.
    for (size_t i = 0; i < angleArray.size(); ++i)
        if (angleArray[i] && angleArray[i]->CheckIfPossible(AngleTypeChoice))
            candidates.push_back(static_cast<int>(i));
    PCChoice =
        candidates[static_cast<size_t>(rng.rangeInclusive(0, static_cast<int>(candidates.size()) - 1))];
    engine::log::info(std::to_string(AngleTypeChoice));
    // Set before enlarged() is called, which would otherwise return null and be dereferenced
    // below.
    asked_ = true;
    AngleID* chosen = enlarged();
    chosen->ChangeSize(true);
    chosen->isSelected = true;
}

void ChoiceManager::declare(engine::TypeBuilder<ChoiceManager>& t) {
    t.field("textArray", &ChoiceManager::textArray)
        .field("angleArray", &ChoiceManager::angleArray)
        .field("LostPanel", &ChoiceManager::LostPanel)
        .field("LostPanelDuration", &ChoiceManager::LostPanelDuration)
        .field("TextHealth", &ChoiceManager::TextHealth)
        .field("TextScore", &ChoiceManager::TextScore)
        .field("initHealth", &ChoiceManager::initHealth)
        .op("ResetGame", &ChoiceManager::ResetGame)
        .op("CheckPlayerInput", &ChoiceManager::CheckPlayerInput)
        .op("ShowLostPanel", &ChoiceManager::ShowLostPanel);
}

// ---- learn mode ----

void AngleDecider::declare(engine::TypeBuilder<AngleDecider>& t) {
    t.field("DecidedAngle", &AngleDecider::DecidedAngle);
}

void AngleType::onMouseDown() {
    AngleDecider::Instance()->DecidedAngle = AngleID;
}

void AngleType::declare(engine::TypeBuilder<AngleType>& t) {
    t.field("AngleID", &AngleType::AngleID);
}

void AngleSelected::awake() {
    // Same order as the kind numbers, because zoom uses DecidedAngle as the index.
    AngleList = {Corresponding, AlternateInterior, AlternateExterior, ConsecutiveInterior};
}

void AngleSelected::zoom(bool big) {
    const int kind = AngleDecider::Instance()->DecidedAngle;
    // Covers -1, the value before a kind is chosen: nothing grows then, not even the angle under
    // the pointer.
    if (kind < 0 || kind > 3) return;
    const float factor = big ? static_cast<float>(ZoomValue) : 1.f;
    // A partner left unset is skipped by scaleTo, so the angle under the pointer then grows alone.
    if (static_cast<size_t>(kind) < AngleList.size()) scaleTo(AngleList[static_cast<size_t>(kind)], factor);
    if (engine::fieldSet(*this, thisTransform, "thisTransform")) scaleTo(thisTransform, factor);
}

void AngleSelected::declare(engine::TypeBuilder<AngleSelected>& t) {
    t.field("ZoomValue", &AngleSelected::ZoomValue)
        .field("thisTransform", &AngleSelected::thisTransform)
        .field("Corresponding", &AngleSelected::Corresponding)
        .field("AlternateInterior", &AngleSelected::AlternateInterior)
        .field("AlternateExterior", &AngleSelected::AlternateExterior)
        .field("ConsecutiveInterior", &AngleSelected::ConsecutiveInterior);
}

void LearnAngles::awake() {
    if (engine::fieldSet(*this, Panel, "Panel")) Panel->setActive(false);
}

void LearnAngles::onMouseDown() {
    if (engine::fieldSet(*this, Panel, "Panel")) Panel->setActive(true);
}

void LearnAngles::onMouseExit() {
    // Tests the reference without fieldSet, unlike the two methods above, so an unset Panel is
    // passed over here.
    if (Panel) Panel->setActive(false);
}

void LearnAngles::declare(engine::TypeBuilder<LearnAngles>& t) {
    t.field("Panel", &LearnAngles::Panel);
}

}  // namespace Class7
