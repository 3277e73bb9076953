#pragma once
// The drawn size a 2D box collider added without a size takes: the node's sprite view
// (its drawn size in local units) or, on a UI node, its rect.
namespace engine::ui {

// Installs the source into physics2d; done once at start-up by the UI module.
void InstallColliderSizeSource();

}  // namespace engine::ui
