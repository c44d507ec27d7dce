/*
 * Lists the serialized fields of the number games' five button classes and registers the classes.
 * Each declare pairs a field name with a member, many of them inherited from the kit's button
 * bases, which also carry the press and highlight behaviour. The field lists are separate even
 * where they match, so a field added to one class does not appear in another.
 */
#include "maths/numbers/common/buttons.h"

#include "engine/core/game_object.h"

namespace Class8::PlayingWithNumbers {

void Button3D::awake() {
    // The base sets itself up first. Then mesh is taken from this button's own object, replacing
    // whatever the field held before.
    Button3DBody::awake();
    mesh = gameObject().getComponent<engine::MeshRenderer>();
}

void Button3D::declare(engine::TypeBuilder<Button3D>& t) {
    t.field("_Interactable", &Button3D::_Interactable)
        .field("mesh", &Button3D::mesh)
        .field("_HighLight", &Button3D::_HighLight)
        .field("_Normal", &Button3D::_Normal)
        .field("_OnButtonClick", &Button3D::_OnButtonClick);
}

// The class has no members of its own: all six fields, the exit list included, come from the
// listed button base.
void LearnButton::declare(engine::TypeBuilder<LearnButton>& t) {
    t.field("_Interactable", &LearnButton::_Interactable)
        .field("mesh", &LearnButton::mesh)
        .field("_HighLight", &LearnButton::_HighLight)
        .field("_Normal", &LearnButton::_Normal)
        .field("_OnButtonClick", &LearnButton::_OnButtonClick)
        .field("_OnButtonExit", &LearnButton::_OnButtonExit);
}

}  // namespace Class8::PlayingWithNumbers

namespace Class8::RationalNumbers {

// This button grows instead of swapping looks, so it lists a scale factor and panels where the
// others list highlight and normal.
void Button3D::declare(engine::TypeBuilder<Button3D>& t) {
    t.field("scaleFactor", &Button3D::scaleFactor)
        .field("_Interactable", &Button3D::_Interactable)
        .field("Panels", &Button3D::Panels)
        .field("_OnButtonClick", &Button3D::_OnButtonClick);
}

}  // namespace Class8::RationalNumbers

namespace Class8::Factorization {

// Here _OnButtonExit is the class's own member, invoked from its left() override.
void Button3D::declare(engine::TypeBuilder<Button3D>& t) {
    t.field("_Interactable", &Button3D::_Interactable)
        .field("_HighLight", &Button3D::_HighLight)
        .field("_Normal", &Button3D::_Normal)
        .field("_OnButtonClick", &Button3D::_OnButtonClick)
        .field("_OnButtonExit", &Button3D::_OnButtonExit);
}

}  // namespace Class8::Factorization

namespace Class8::DataHandling {

void Button3D::declare(engine::TypeBuilder<Button3D>& t) {
    t.field("_Interactable", &Button3D::_Interactable)
        .field("mesh", &Button3D::mesh)
        .field("_HighLight", &Button3D::_HighLight)
        .field("_Normal", &Button3D::_Normal)
        .field("_OnButtonClick", &Button3D::_OnButtonClick)
        .field("_OnButtonExit", &Button3D::_OnButtonExit);
}

}  // namespace Class8::DataHandling

// Four of the five classes are called Button3D, so only the full namespace in the string tells
// their entries apart.
void registerNumbersButtons(engine::Registry& registry) {
    registry.add<Class8::PlayingWithNumbers::Button3D>("Class8.PlayingWithNumbers.Button3D");
    registry.add<Class8::PlayingWithNumbers::LearnButton>("Class8.PlayingWithNumbers.LearnButton");
    registry.add<Class8::RationalNumbers::Button3D>("Class8.RationalNumbers.Button3D");
    registry.add<Class8::Factorization::Button3D>("Class8.Factorization.Button3D");
    registry.add<Class8::DataHandling::Button3D>("Class8.DataHandling.Button3D");
}
