/*
 * Runs a game in which angle pieces are dragged onto a plane and judged against a randomly asked
 * angle, plus a learn scene where a tapped angle shows its text. LinesAndAngles picks the asked
 * row in start(); a selectbox released over the plane snaps to its target, may turn by the asked
 * row's rotation, and raises isSelect. Check() later reads those flags through the rows' piece
 * references and ends the round. The learn component shares no state with the other two.
 */
#include "maths/geometry/angle_pieces/angle_pieces.h"

#include <optional>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/math/ray.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace Class9 {

// ---- selectbox ----

void selectbox::start() {
    // The pose at scene start is what goHome() restores after a failed drop, so it must be taken
    // before the first drag.
    initpos = transform().position();
    initrot = transform().rotation();
    col = gameObject().getComponent<engine::Collider>();
}

void selectbox::onMouseDown() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        // Warns once per piece: the flag is never lowered, so later presses without a camera
        // return quietly.
        if (!cameraWarned_)
            engine::log::error(describe() + ": no main camera to drag with (field screenPoint)");
        cameraWarned_ = true;
        return;
    }
    screenPoint = camera->worldToScreenPoint(transform().position());
    // offset is only a copy of the grab offset held by drag_, refreshed when a drag begins;
    // onMouseDrag() does not read it.
    if (drag_.begin(gameObject(), engine::input().mousePosition())) offset = drag_.offset();
}

void selectbox::onMouseDrag() {
    if (!drag_.dragging()) return;
    if (const engine::Camera* camera = engine::Camera::main())
        screenPoint = camera->worldToScreenPoint(transform().position());
    drag_.follow(engine::input().mousePosition());
}

engine::GameObject* selectbox::objectAhead() {
    engine::Physics& physics = engine::Physics::of(world());
    // The piece moved this frame: the ray must see it where it is now.
    physics.syncTransforms();
    const engine::Ray ray(transform().position(), transform().forward());
    for (const engine::RaycastHit& hit : physics.raycastAll(ray)) {
        engine::GameObject* o = hit.gameObject;
        // The ray starts at the piece's own position, so hits on itself and its children are
        // passed over. Returning the first hit left gives the nearest one only as long as
        // raycastAll lists hits by distance.
        if (!o || o == &gameObject() || o->isChildOf(gameObject())) continue;
        return o;
    }
    return nullptr;
}

void selectbox::onMouseUp() {
    if (drag_.dragging()) drag_.end();
    // The drop test does not depend on a drag having begun. Each release ends in land() or
    // goHome(), so isSelect is settled anew every time.
    engine::GameObject* ahead = objectAhead();
    if (ahead && ahead->compareTag("Plane"))
        land();
    else
        goHome();
}

void selectbox::land() {
    // Without a target the piece goes home, so a piece that has no place on the plane is not
    // marked as selected.
    if (!engine::fieldSet(*this, ObjectPosition, "ObjectPosition")) {
        goHome();
        return;
    }
    engine::Transform& t = transform();
    t.setPosition(ObjectPosition->transform().position());
    // Only a piece with this flag turns by the asked row's angles. A manager without an asked row
    // leaves it unturned but still landed; an unset manager is reported as well.
    if (rotation) {
        const Angles* asked = linesAndAngle ? linesAndAngle->askedRow() : nullptr;
        if (asked)
            t.rotate(asked->rotation, engine::Space::Self);
        else
            engine::fieldSet(*this, linesAndAngle, "linesAndAngle");
    }
    isSelect = true;
}

void selectbox::goHome() {
    transform().setPosition(initpos);
    transform().setRotation(initrot);
    isSelect = false;
}

void selectbox::declare(engine::TypeBuilder<selectbox>& t) {
    t.field("screenPoint", &selectbox::screenPoint)
        .field("offset", &selectbox::offset)
        .field("pos1", &selectbox::pos1)
        .field("initrot", &selectbox::initrot)
        .field("initpos", &selectbox::initpos)
        .field("col", &selectbox::col)
        .field("rotation", &selectbox::rotation)
        .field("answere", &selectbox::answere)
        .field("isSelect", &selectbox::isSelect)
        .field("ObjectPosition", &selectbox::ObjectPosition)
        .field("linesAndAngle", &selectbox::linesAndAngle);
}

// ---- LinesAndAngles ----

void LinesAndAngles::start() {
    round_.owner = describe();
    // With no rows the question text stays as it was, and askedRow() returns null because no index
    // fits an empty list.
    if (angles.empty()) {
        engine::log::error(describe() + ": field angles is empty; no angle to ask for");
        return;
    }
    // Both ends are included, hence the minus one: four rows give an index from 0 to 3.
    randomNum = engine::random().rangeInclusive(0, static_cast<int>(angles.size()) - 1);
    if (engine::fieldSet(*this, QuestionText, "QuestionText"))
        QuestionText->setText("Draw the " + angles[static_cast<size_t>(randomNum)].name);
}

const Angles* LinesAndAngles::askedRow() const {
    // randomNum is 0 by default and is a declared field, so it can lie outside the list before
    // start() or when the list is empty.
    if (randomNum < 0 || static_cast<size_t>(randomNum) >= angles.size()) return nullptr;
    return &angles[static_cast<size_t>(randomNum)];
}

selectbox* LinesAndAngles::pieceOf(size_t row) {
    selectbox* piece = angles[row].anglesObject.get();
    if (!piece) engine::reportUnsetField(*this, "angles[" + std::to_string(row) + "].anglesObject");
    return piece;
}

// Goes through pieceOf() so that a row without a piece is reported here; Check() calls this first
// and can then skip such rows silently. It counts rows, so a selected piece named by two rows adds
// 2.
int LinesAndAngles::TotalSelectedAngle() {
    int total = 0;
    for (size_t i = 0; i < angles.size(); ++i)
        if (selectbox* piece = pieceOf(i); piece && piece->isSelect) ++total;
    return total;
}

// With no selected piece nothing is shown and the round stays open; with more than one the round
// is lost. A single one is compared by answere and not by row: if the asked row holds 3, a piece
// holding 3 wins and one holding 5 loses.
void LinesAndAngles::Check() {
    const int total = TotalSelectedAngle();
    for (size_t i = 0; i < angles.size(); ++i) {
        selectbox* piece = angles[i].anglesObject.get();
        if (!piece || !piece->isSelect) continue;
        if (total > 1) {
            showResult(false);
            return;
        }
        // Reached only when total is 1, so showResult() runs at most once per check.
        const Angles* asked = askedRow();
        showResult(asked && asked->answere == piece->answere);
    }
}

void LinesAndAngles::showResult(bool won) {
    // The round is closed before the panel is looked up, so the result counts even when
    // resultPanel is unset.
    if (won)
        round_.win();
    else
        round_.lose();
    if (!engine::fieldSet(*this, resultPanel, "resultPanel")) return;
    if (auto* label = resultPanel->getComponentInChildren<engine::Text>(true))
        label->setText(won ? "You Win !!" : "You Lost !!");
    else
        engine::log::error(describe() + ": field resultPanel has no text");
    resultPanel->setActive(true);
}

void LinesAndAngles::Restart() {
    round_.reload();
}

void LinesAndAngles::declare(engine::TypeBuilder<LinesAndAngles>& t) {
    t.field("resultPanel", &LinesAndAngles::resultPanel)
        .field("QuestionText", &LinesAndAngles::QuestionText)
        .field("angles", &LinesAndAngles::angles)
        .field("randomNum", &LinesAndAngles::randomNum)
        .op("Check", &LinesAndAngles::Check)
        .op("Restart", &LinesAndAngles::Restart);
}

// ---- LineAndAngleLearn ----

void LineAndAngleLearn::onMouseDown() {
    // The two outputs are independent: a missing name label still lets the panel open.
    if (engine::fieldSet(*this, name, "name")) name->setText(nameOfAngle);
    if (!engine::fieldSet(*this, DisplayPanel, "DisplayPanel")) return;
    if (auto* label = DisplayPanel->getComponentInChildren<engine::Text>(true))
        label->setText(" " + x);
    else
        engine::log::error(describe() + ": field DisplayPanel has no text");
    DisplayPanel->setActive(true);
}

void LineAndAngleLearn::declare(engine::TypeBuilder<LineAndAngleLearn>& t) {
    t.field("name", &LineAndAngleLearn::name)
        .field("nameOfAngle", &LineAndAngleLearn::nameOfAngle)
        .field("DisplayPanel", &LineAndAngleLearn::DisplayPanel)
        .field("x", &LineAndAngleLearn::x);
}

}  // namespace Class9
