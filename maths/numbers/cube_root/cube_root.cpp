/*
 * Asks for the cube root of a number and has the player pick three cubes that carry it from a 4 by
 * 4 grid. start draws the number first, because Grid plants it in every row. Each frame update
 * sends the cube under the pointer ray to cubeColor, which toggles it and keeps the running
 * product in ans. Check judges the picked cubes by their values, writes the verdict and opens the
 * result panel after a pause.
 */
#include "maths/numbers/cube_root/cube_root.h"

#include <string>

#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "kit/pointer/pointer_ray.h"

namespace Class8 {

// cubeColor puts this material back when the cube is unpicked, so it has to be read before the
// first pick replaces it.
void CubeContainer::start() {
    if (auto* r = gameObject().getComponent<engine::Renderer>()) defaultMaterial = r->sharedMaterial();
}

void CubeContainer::declare(engine::TypeBuilder<CubeContainer>& t) {
    t.field("isSelected", &CubeContainer::isSelected).field("value", &CubeContainer::value);
}

void CubeManager::start() {
    currentPosition = transform().position();
    genrateCuberootValue();
    Grid();
}

void CubeManager::genrateCuberootValue() {
    // Draws 2 to 19, so the number fits on two digit faces and the largest cube is 19 x 19 x 19 =
    // 6859.
    number = engine::random().range(2, 20);
    cubeRoot = number * number * number;
    if (engine::fieldSet(*this, question, "question"))
        question->setText("What is the Cube Root of " + std::to_string(cubeRoot));
}

// Gives one digit face its mesh; the face is the cube's child of that index. A missing face, mesh
// or filter is logged and the cube stays in the grid.
void CubeManager::setFace(engine::GameObject& cube, size_t face, int digit) {
    if (face >= cube.childCount()) {
        engine::log::error(describe() + ": cube template '" + cube.name + "' has no digit face " +
                           std::to_string(face));
        return;
    }
    if (digit < 0 || static_cast<size_t>(digit) >= Numbers.size()) {
        engine::log::error(describe() + ": field Numbers has no mesh " + std::to_string(digit));
        return;
    }
    if (auto* f = cube.child(face).getComponent<engine::MeshFilter>())
        f->sharedMesh = Numbers[static_cast<size_t>(digit)];
    else
        engine::log::error(describe() + ": digit face " + std::to_string(face) + " of '" + cube.name +
                           "' has no MeshFilter");
}

void CubeManager::Grid() {
    cubecontainer.clear();
    // Both checked, so one report names every missing template.
    const bool cube = engine::fieldSet(*this, Cube, "Cube");
    if (!engine::fieldSet(*this, Cube1, "Cube1") || !cube) return;
    const engine::Quaternion rotation = Cube->transform().rotation();
    for (tempI = 0; tempI < 4; ++tempI) {
        // One place in each row is kept for the answer, so the grid holds at least four such cubes
        // and the three needed can be found. The other places may draw it too.
        tempJ = engine::random().range(0, 4);
        for (int j = 0; j < 4; ++j) {
            const int value = j == tempJ ? number : engine::random().range(2, 20);
            // Values from 10 up use Cube1, which needs two digit faces: 17 puts 1 on face 0 and 7
            // on face 1.
            engine::GameObject& copy =
                world().instantiate(value >= 10 ? *Cube1 : *Cube, currentPosition, rotation, &gameObject());
            copy.setActive(true);
            if (value >= 10) {
                tempNum = {value / 10, value % 10};
                setFace(copy, 0, tempNum[0]);
                setFace(copy, 1, tempNum[1]);
            } else {
                setFace(copy, 0, value);
            }
            auto* c = copy.addComponent<CubeContainer>();
            c->value = value;
            cubecontainer.emplace_back(c);
            currentPosition.x += 3.2f;
        }
        // Back to the left edge and one row down for the next four cubes.
        currentPosition.x = transform().position().x;
        currentPosition.y -= 3.5f;
    }
}

void CubeManager::update() {
    kit::PointerQuery q;
    q.tag = "Cube";
    if (auto hit = kit::pointerRay(q)) cubeColor(*hit->gameObject);
}

void CubeManager::writeAnswer(const std::string& text) {
    if (engine::fieldSet(*this, Answer, "Answer")) Answer->setText(text);
}

void CubeManager::cubeColor(engine::GameObject& cube) {
    // The ray may hit a part of the cube, so the container is looked for upwards from there.
    CubeContainer* c = cube.getComponentInParent<CubeContainer>();
    if (!c) return;
    auto* r = c->gameObject().getComponent<engine::Renderer>();
    if (c->isSelected) {
        if (r && c->defaultMaterial) r->setSharedMaterial(c->defaultMaterial);
        c->isSelected = false;
        // Undoes the earlier multiplication exactly, since the value is a factor of ans: picking 4
        // and 5 multiplies by 20, and unpicking 4 leaves the 5.
        if (c->value != 0) ans /= c->value;
    } else if (selectedElement() < 3) {
        if (r && cubeMaterial) r->setSharedMaterial(cubeMaterial);
        c->isSelected = true;
        ans *= c->value;
    }
    writeAnswer("Result =" + std::to_string(ans));
}

// Rebuilds selectedCube on each call, and Check relies on that list being fresh when it walks it.
int CubeManager::selectedElement() {
    selectedCube.clear();
    for (auto& c : cubecontainer)
        if (c && c->isSelected) selectedCube.push_back(c);
    return static_cast<int>(selectedCube.size());
}

void CubeManager::Check() {
    bool right = selectedElement() == 3;
    // Each cube must carry the root itself; the product is not enough. For 216, picking 4, 6 and 9
    // also multiplies to 216 but is wrong, while 6, 6 and 6 is right.
    for (auto& c : selectedCube)
        if (!c || c->value != number) right = false;
    engine::Text* verdict = nullptr;
    // The count is tested first because the verdict text belongs to the second child.
    if (ResultPanel && ResultPanel->childCount() > 1)
        verdict = ResultPanel->child(1).getComponent<engine::Text>();
    if (verdict)
        verdict->setText(right ? "Nice Job !!" : "OOps !! Try Again");
    else
        engine::log::error(describe() + ": field ResultPanel has no text in its child 1");
    answers_.verdict(right);
    writeAnswer("Cube Root Of " + std::to_string(cubeRoot) + " Is " + std::to_string(number));
    // The verdict is already written when the panel opens two seconds later, which leaves time to
    // read the answer line.
    startStep(showResult());
}

engine::Step CubeManager::showResult() {
    co_await engine::seconds(2.f);
    if (ResultPanel) ResultPanel->setActive(true);
}

void CubeManager::Restart() {
    world().scenes().reloadActive();
}

void CubeManager::tutorial() {
    if (buttonContainer) buttonContainer->setActive(false);
    if (tutorialPanel) tutorialPanel->setActive(true);
}

void CubeManager::closeTutorial() {
    if (buttonContainer) buttonContainer->setActive(true);
    if (tutorialPanel) tutorialPanel->setActive(false);
}

void CubeManager::declare(engine::TypeBuilder<CubeManager>& t) {
    t.field("Cube", &CubeManager::Cube)
        .field("Cube1", &CubeManager::Cube1)
        .field("cubeMaterial", &CubeManager::cubeMaterial)
        .field("ResultPanel", &CubeManager::ResultPanel)
        .field("question", &CubeManager::question)
        .field("Answer", &CubeManager::Answer)
        .field("Numbers", &CubeManager::Numbers)
        .field("tutorialPanel", &CubeManager::tutorialPanel)
        .field("buttonContainer", &CubeManager::buttonContainer)
        .op("Check", &CubeManager::Check)
        .op("Restart", &CubeManager::Restart)
        .op("tutorial", &CubeManager::tutorial)
        .op("closeTutorial", &CubeManager::closeTutorial);
}

}  // namespace Class8
