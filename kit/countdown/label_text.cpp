/*
 * Sets a label's text through whichever text component it has; the UI text is tried first, so an
 * object with both changes only that one.
 */
#include "kit/countdown/label_text.h"

#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"

namespace kit {

bool writeLabel(const engine::Ref<engine::GameObject>& label, const std::string& text) {
    if (!label) return false;
    if (auto* ui = label->getComponent<engine::Text>()) {
        ui->setText(text);
        return true;
    }
    if (auto* mesh = label->getComponent<engine::TextMesh>()) {
        mesh->text = text;
        return true;
    }
    return false;
}

}  // namespace kit
