/*
 * Runs a game of sorting liquids by how they conduct, and a learn panel with three fixed cases.
 * f_SpawnObj puts out one container with a record of its liquid, and Animate shows that record on
 * the circuit. InputManager, run on each update, drags the container and passes a release to
 * CheckDrop, which judges it and clears up through takeAway. The flag spawned keeps a second
 * container from coming out. UpdateScore and UpdateLives also detect the end of the game, so they
 * follow changes to count and lives.
 */
#include "science/physics/conducting_liquids/c_814_manager.h"

#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "play/results/analytics.h"

namespace Class8 {

namespace {

// Serves both as the bound for indexing the liquid table and as the number of spawns that ends the
// game, so it must equal the table's row count.
constexpr int kLiquids = 13;
// One more than the highest colour index in the table, which is 7.
constexpr int kColoursUsed = 8;

}  // namespace

void c_814_Manager::start() {
    if (colorList.size() < kColoursUsed)
        engine::log::error(describe() + ": colorList holds " + std::to_string(colorList.size()) +
                           " colours, the liquids need " + std::to_string(kColoursUsed));
    if (gameOverPanel) gameOverPanel->setActive(false);
    if (gamePanel) gamePanel->setActive(true);
    // The counters are declared fields and may arrive with other values. They are set before the
    // two updates below, which would end the game at once on a count of 13 or on 0 lives.
    score = 0;
    lives = 3;
    count = 0;
    UpdateScore();
    UpdateLives();
    spawned = false;
    clicked = false;
}

void c_814_Manager::update() {
    InputManager();
}

// Disables the button only while no container is out, so a press that f_SpawnObj would ignore does
// not use the button up. It therefore has to run before f_SpawnObj in the same click; afterwards
// spawned is true and the button would stay enabled.
void c_814_Manager::f_SetInteractive(engine::Button* button) {
    if (!button) {
        engine::log::error(describe() + ": f_SetInteractive got no button");
        return;
    }
    if (!spawned) button->setInteractable(false);
}

// Numbers 0 to 12 pick a table row: 3 gives Mercury, a good conductor drawn opaque with colour 3.
// Another number falls back to the record on the container template. Requests that fail return
// before count rises, so they use up no turn.
void c_814_Manager::f_SpawnObj(int n) {
    if (spawned) return;
    if (!engine::fieldSet(*this, liquidContainer, "liquidContainer")) return;
    std::shared_ptr<c_Liquids> record;
    const auto table = liquidTable();
    if (n >= 0 && n < kLiquids) {
        const LiquidRow& row = table[static_cast<size_t>(n)];
        record = std::make_shared<c_Liquids>(row.type, row.isConducting, row.isGood);
    } else if (const c_Liquids* own = liquidContainer->getComponent<c_Liquids>()) {
        // The template's values are copied into a fresh record, so liquidScript never points into
        // the template.
        record = std::make_shared<c_Liquids>();
        record->_type = own->_type;
        record->liquidName = own->liquidName;
        record->isConducting = own->isConducting;
        record->isGoodConductor = own->isGoodConductor;
    } else {
        engine::log::error(describe() + ": f_SpawnObj(" + std::to_string(n) +
                           ") is off the liquid table and the container template has no c_Liquids");
        return;
    }
    // Counts containers put out, not verdicts, so one that is discarded counts too.
    ++count;
    engine::log::info(std::to_string(count));
    spawned = true;
    engine::GameObject& made =
        world().instantiate(*liquidContainer, spawnPos, engine::Quaternion::identity());
    made.setActive(true);
    liquidObj = &made;
    liquidRenderer = made.getComponentInChildren<engine::Renderer>();
    liquidScript = record;
    // InputManager recognises the container under the pointer by this name.
    made.name = liquidScript->liquidName;
    made.setParent(&gameObject(), true);
    // Needs liquidRenderer and liquidScript from the lines above.
    SetMaterial(liquidScript->thisType());
    Animate();
}

// Searches by type because the rows are in button order, not enum order. A type without a row gets
// colour 0, and transparentOf likewise falls back to true.
int c_814_Manager::colourIndexOf(Liquids type) const {
    for (const LiquidRow& row : liquidTable())
        if (row.type == type) return row.colour;
    return 0;
}

bool c_814_Manager::transparentOf(Liquids type) const {
    for (const LiquidRow& row : liquidTable())
        if (row.type == type) return row.transparent;
    return true;
}

void c_814_Manager::SetMaterial(Liquids type) {
    if (!liquidRenderer) {
        engine::log::error(describe() + ": the container has no renderer for the liquid");
        return;
    }
    const int index = colourIndexOf(type);
    engine::Material& m = liquidRenderer->material();
    // With a colour list that is too short the material keeps its colour, but the shader is still
    // chosen.
    if (static_cast<size_t>(index) < colorList.size()) m.color = colorList[static_cast<size_t>(index)];
    m.shader = transparentOf(type) ? transShader : normalShader;
}

// Clears both flags because Animate only ever raises one; otherwise highDev from a good conductor
// would still be set when a poor one follows.
void c_814_Manager::restCircuit() {
    if (circuitAnimator) {
        circuitAnimator->setBool("highDev", false);
        circuitAnimator->setBool("lowDev", false);
    }
    if (lightParticle) lightParticle->stop();
}

// An insulator rests the circuit, a good conductor raises highDev and lights the bulb, and a poor
// one raises lowDev alone. A conducting record with no quality set counts as poor.
void c_814_Manager::Animate() {
    if (!liquidScript) return;
    if (!liquidScript->isConducting) {
        restCircuit();
    } else if (liquidScript->isGoodConductor.value_or(false)) {
        if (circuitAnimator) circuitAnimator->setBool("highDev", true);
        if (lightParticle) {
            // Entry 4 is the light's own colour; no row of the liquid table uses it.
            if (colorList.size() > 4) lightParticle->startColor = colorList[4];
            lightParticle->play();
        }
    } else {
        if (circuitAnimator) circuitAnimator->setBool("lowDev", true);
    }
}

// liquidScript keeps the last record, so liquidObj is what tells whether a container is out.
void c_814_Manager::takeAway() {
    if (liquidObj) world().destroy(*liquidObj);
    liquidObj.reset();
    spawned = false;
    restCircuit();
}

// Works in two states: until clicked is set it looks for a press on the container, and after that
// it moves the container until the button is released.
void c_814_Manager::InputManager() {
    engine::InputSystem& input = world().input();
    // Space discards the container without touching score or lives. Dropping clicked as well ends
    // a drag in progress, so the next container does not start out attached to the pointer.
    if (spawned && input.getKeyDown(engine::KeyCode::Space)) {
        takeAway();
        clicked = false;
        // The thirteenth liquid gone unjudged still ends the game.
        if (count == kLiquids) UpdateScore();
        return;
    }
    if (!spawned || !liquidObj) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector2 p = input.mousePosition();
    if (!clicked) {
        if (!input.getMouseButtonDown(0)) return;
        ray = cam->screenPointToRay(engine::Vector3(p.x, p.y, 0.f));
        hit = engine::raycast(ray);
        if (!hit || !hit->gameObject || hit->gameObject->name != liquidObj->name) return;
        screenPoint = cam->worldToScreenPoint(liquidObj->transform().position());
        // Remembers the gap between the container's centre and the point grabbed, measured at the
        // container's depth, so it does not jump to the pointer when the drag begins.
        offSet = liquidObj->transform().position() -
                 cam->screenToWorldPoint(engine::Vector3(p.x, p.y, screenPoint.z));
        clicked = true;
        return;
    }
    if (input.getMouseButton(0)) {
        // Depth is taken afresh each frame because sliding across the plane changes the distance
        // to the camera.
        const float depth = cam->worldToScreenPoint(liquidObj->transform().position()).z;
        const engine::Vector3 at = cam->screenToWorldPoint(engine::Vector3(p.x, p.y, depth)) + offSet;
        // Height is pinned to 1, so only x and z follow the pointer.
        liquidObj->transform().setPosition(engine::Vector3(at.x, 1.f, at.z));
    }
    if (input.getMouseButtonUp(0)) {
        clicked = false;
        CheckDrop();
    }
}

// Zones are tried in the order good, poor, insulator, and the first within reach decides, so where
// they overlap the earlier one wins.
void c_814_Manager::CheckDrop() {
    if (!liquidObj || !liquidScript) return;
    const engine::Vector3 at = liquidObj->transform().position();
    auto within = [&](const engine::Ref<engine::GameObject>& zone) {
        // The distance includes height. At equal height, offsets of 0.5 and 0.8 give about 0.94
        // and count as inside, while 0.8 and 0.8 give about 1.13 and do not. An unset zone matches
        // nothing.
        return zone && engine::Vector3::distance(at, zone->transform().position()) <= 1.0f;
    };
    // Three answers in one value: Mercury holds true, Honey false and Benzene none, so each fits
    // exactly one zone.
    const std::optional<bool> good = liquidScript->isGoodConductor;
    bool right = false;
    if (within(goodCondTran)) {
        right = good.has_value() && *good;
        engine::log::info(right ? "good cond - Correct" : "good cond - Wrong");
    } else if (within(poorCondTran)) {
        right = good.has_value() && !*good;
    } else if (within(insulTran)) {
        right = !good.has_value();
    } else {
        // A drop outside the zones costs nothing: the container returns to its spawn point and
        // stays out for another try.
        liquidObj->transform().setPosition(spawnPos);
        UpdateScore();
        UpdateLives();
        return;
    }
    if (right)
        ++score;
    else
        --lives;
    takeAway();
    UpdateScore();
    UpdateLives();
}

void c_814_Manager::UpdateScore() {
    if (scoreText) scoreText->setText("Score : " + std::to_string(score));
    // The end depends on count alone, so thirteen spawns finish the game as a win whatever the
    // score.
    if (count == kLiquids) {
        if (gamePanel) gamePanel->setActive(false);
        if (gameOverPanel) {
            gameOverPanel->setActive(true);
            // The headline is expected on the panel's first child; the child count is tested
            // before that child is fetched.
            engine::Text* t = gameOverPanel->childCount() > 0
                                  ? gameOverPanel->child(0).getComponent<engine::Text>()
                                  : nullptr;
            if (t)
                t->setText("Nice Job");
            else
                engine::log::error(describe() + ": gameOverPanel's first child has no text");
        }
        showOverScore();
        round_.win();
    }
}

void c_814_Manager::UpdateLives() {
    if (livesText) livesText->setText("Lives : " + std::to_string(lives));
    // Tests for exactly 0, which lives reaches by single steps: from 3, the third wrong zone ends
    // the game.
    if (lives == 0) {
        engine::log::info("gameOver");
        if (gamePanel) gamePanel->setActive(false);
        if (gameOverPanel) gameOverPanel->setActive(true);
        showOverScore();
        round_.lose();
    }
}

void c_814_Manager::showOverScore() {
    if (overScoreText)
        overScoreText->setText("Score : " + std::to_string(score) + " of " + std::to_string(kLiquids));
}

// Reloading the scene brings start round again, which restores the counters and panels.
void c_814_Manager::f_ResetGame() {
    world().scenes().reloadActive();
}

// Leaves out the drag state and the references to the current container, which are filled in
// during play.
void c_814_Manager::declare(engine::TypeBuilder<c_814_Manager>& t) {
    t.field("spawned", &c_814_Manager::spawned)
        .field("spawnPos", &c_814_Manager::spawnPos)
        .field("liquidContainer", &c_814_Manager::liquidContainer)
        .field("colorList", &c_814_Manager::colorList)
        .field("normalShader", &c_814_Manager::normalShader)
        .field("transShader", &c_814_Manager::transShader)
        .field("circuitAnimator", &c_814_Manager::circuitAnimator)
        .field("lightParticle", &c_814_Manager::lightParticle)
        .field("goodCondTran", &c_814_Manager::goodCondTran)
        .field("poorCondTran", &c_814_Manager::poorCondTran)
        .field("insulTran", &c_814_Manager::insulTran)
        .field("score", &c_814_Manager::score)
        .field("lives", &c_814_Manager::lives)
        .field("count", &c_814_Manager::count)
        .field("scoreText", &c_814_Manager::scoreText)
        .field("livesText", &c_814_Manager::livesText)
        .field("gamePanel", &c_814_Manager::gamePanel)
        .field("gameOverPanel", &c_814_Manager::gameOverPanel)
        .field("overScoreText", &c_814_Manager::overScoreText)
        .op("f_SpawnObj", &c_814_Manager::f_SpawnObj)
        .op("f_SetInteractive", &c_814_Manager::f_SetInteractive)
        .op("f_ResetGame", &c_814_Manager::f_ResetGame)
        .op("CheckDrop", &c_814_Manager::CheckDrop)
        .op("UpdateScore", &c_814_Manager::UpdateScore)
        .op("UpdateLives", &c_814_Manager::UpdateLives);
}

// Off deactivates the whole object, so on has to activate it again before playing.
void c_814_Learn::glow(bool on) {
    if (!lightBulb) return;
    lightBulb->gameObject().setActive(on);
    if (on) lightBulb->play();
}

void c_814_Learn::start() {
    glow(false);
    if (needleAnimator) {
        needleAnimator->setBool("highDev", false);
        needleAnimator->setBool("lowDev", false);
    }
}

void c_814_Learn::f_ButtonClick(int n) {
    // Writes both flags on each call, so going straight from one case to another leaves no old
    // deflection behind.
    auto needle = [&](bool high, bool low) {
        if (!needleAnimator) return;
        needleAnimator->setBool("lowDev", low);
        needleAnimator->setBool("highDev", high);
    };
    auto say = [&](const char* s) {
        if (infoText) infoText->setText(s);
    };
    switch (n) {
        case 1:
            say("When current passes through the bulb in presence of a good conductor, the filament gets "
                "heated to "
                "a high temperature and as a result, the bulb starts glowing. The compass also shows higher "
                "deviation for strong current.");
            needle(true, false);
            glow(true);
            break;
        case 2:
            say("When current passes through the bulb in presence of a poor conductor, the filament doesn't "
                "get "
                "heated enough to glow but the compass will still show little deviation to indicate that "
                "weak "
                "current is still pasing through.");
            needle(false, true);
            glow(false);
            break;
        case 3:
            say("Insulators does not allow current to pass at all so the bulb and compass will not show any "
                "changes when an insulator is connected.");
            glow(false);
            needle(false, false);
            break;
        // Other numbers leave the text, needle and bulb as they were.
        default:
            break;
    }
}

void c_814_Learn::declare(engine::TypeBuilder<c_814_Learn>& t) {
    t.field("infoText", &c_814_Learn::infoText)
        .field("needleAnimator", &c_814_Learn::needleAnimator)
        .field("lightBulb", &c_814_Learn::lightBulb)
        .op("f_ButtonClick", &c_814_Learn::f_ButtonClick);
}

}  // namespace Class8
