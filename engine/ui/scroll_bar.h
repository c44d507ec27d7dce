#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace engine {

class GameObject;
class ScrollRect;

// Shows what share of a scroll view's content is in view and where: the handle, a child rect of
// the bar, spans that share of the bar and follows the content. With nothing hidden the handle
// and the bar's own graphic hide, so a bar means there is more to see.
class ScrollBar : public Behaviour {
  public:
    Ref<ScrollRect> scrollRect;
    Ref<GameObject> handle;
    bool vertical = true;

    // The share of the content along the bar's axis that the view shows; 1 when it all fits.
    float visibleShare() const;
    bool scrolls() const { return visibleShare() < 1.f; }
    // Places the handle now (also done every frame).
    void refresh();

    void lateUpdate() override;

    static void declare(TypeBuilder<ScrollBar>& t);
};

}  // namespace engine
