/*
 * Ties the plant cell pieces to their checker. Each type needs the other: the piece policy calls
 * the checker, and the checker's base holds a list of pieces.
 */
#pragma once

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "science/biology/grade8_labelling/grade8_checker.h"

namespace Class8 {
namespace plantcell {
// Declared ahead because selectboxresp names it as a template argument before its definition.
class elementcontain1resp;
}

class selectboxresp
    : public kit::labelling::PieceBody<selectboxresp, Grade8PiecePolicy<plantcell::elementcontain1resp>> {};

namespace plantcell {

// The plant cell puzzle: once complete, the finished cell turns on its own.
class elementcontain1resp : public Grade8Checker<elementcontain1resp, selectboxresp> {
  public:
    bool isRotation = false;
    float speed = 0.5f;
    engine::Ref<engine::Camera> mCam;
    engine::Ref<engine::GameObject> objhide1;
    engine::Ref<engine::GameObject> objhide2;
    engine::Ref<engine::GameObject> objshow;

    // totalcount is not set here, so the scene's value decides when the board is complete.
    void start() override { listen(); }
    void update() override;
    void checkingstart();

    static void declare(engine::TypeBuilder<elementcontain1resp>& t);
};

}  // namespace plantcell
}  // namespace Class8
