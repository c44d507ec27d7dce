/*
 * Fills one registry with the kit's components by passing it to each folder's own register
 * function in turn. No component type or name appears here: those belong to the folder functions,
 * so a new component in a listed folder needs no change in this place, while a new folder needs
 * both its include and its call.
 */
#include "kit/register_kit.h"

#include "kit/ar_gate/register_ar_gate.h"
#include "kit/camera_fit/register_camera_fit.h"
#include "kit/door_quiz/register_door_quiz.h"
#include "kit/drag/register_drag.h"
#include "kit/effects/register_effects.h"
#include "kit/labels/register_labels.h"
#include "kit/learn/register_learn.h"
#include "kit/minigame/register_minigame.h"
#include "kit/movers/register_movers.h"
#include "kit/pages/register_pages.h"
#include "kit/panels/register_panels.h"
#include "kit/quiz/register_quiz.h"
#include "kit/round/register_round.h"
#include "kit/shapes/register_shapes.h"
#include "kit/showcase/register_showcase.h"
#include "kit/sliders/register_sliders.h"
#include "kit/story/register_story.h"
#include "kit/text3d/register_text3d.h"
#include "kit/touch_camera/register_touch_camera.h"
#include "kit/typewriter/register_typewriter.h"

void registerKitComponents(engine::Registry& registry) {
    // The registry goes by reference, so these calls all add to the same object. Nothing is
    // checked between them, and an exception from one would leave the later folders unregistered.
    registerArGateComponents(registry);
    registerText3DComponents(registry);
    registerSliderComponents(registry);
    registerTouchCameraComponents(registry);
    registerMoverComponents(registry);
    registerCameraFitComponents(registry);
    registerShowcaseComponents(registry);
    registerRoundComponents(registry);
    registerDragComponents(registry);
    registerShapeComponents(registry);
    registerEffectComponents(registry);
    registerQuizComponents(registry);
    registerDoorQuizComponents(registry);
    registerMinigameComponents(registry);
    registerStoryComponents(registry);
    registerLearnComponents(registry);
    registerPanelComponents(registry);
    registerLabelComponents(registry);
    registerTypewriterComponents(registry);
    registerPageComponents(registry);
}
