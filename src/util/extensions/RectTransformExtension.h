#pragma once

#include "Prelude.h"

/// Sizes, positions and edges of layout rectangles, in the units of their root canvas.
namespace Tamsel::RectTransformExtension {

ENUM(AnchorAttributeX, int32_t, Left, Center, Right, Stretch, Custom);
ENUM(AnchorAttributeY, int32_t, Bottom, Middle, Top, Stretch, Custom);

AnchorAttributeX GetAnchorAttributeX(const Node& rect);
AnchorAttributeY GetAnchorAttributeY(const Node& rect);

/// The sum of the local positions from the root down.
Vec2 GetCanvasPosition(const Node& rect);
void SetCanvasPosition(Node& rect, Vec2 position);

Vec2 GetSize(const Node& rect);
void SetSize(Node& rect, Vec2 size);
void SetWidth(Node& rect, float width);
void SetHeight(Node& rect, float height);

float GetLeft(const Node& rect);
float GetRight(const Node& rect);
float GetBottom(const Node& rect);
float GetTop(const Node& rect);

// Each moves one edge and keeps the opposite one.
void SetLeft(Node& rect, float left);
void SetRight(Node& rect, float right);
void SetBottom(Node& rect, float bottom);
void SetTop(Node& rect, float top);

void SetAnchorPosX(Node& rect, float x);
void SetAnchorPosY(Node& rect, float y);
void LogParameters(const Node& rect);

} // namespace Tamsel::RectTransformExtension
