// Filled polygons: scanline fill with the non-zero winding rule, then the outline.
//
// Vertices and pixel centres share integer coordinates. Row y is sampled along the line
// through the centres of its pixels. An edge counts for the rows with
// min(y0, y1) <= y < max(y0, y1): a shared vertex belongs to exactly one of its two
// edges and horizontal edges count for none. Along the row, a pixel is inside when its
// centre lies in [crossing, next crossing) and the winding number between those
// crossings is non-zero, so a self-overlapping sector is filled solid rather than
// showing holes. The crossings are computed exactly in integers.
//
// Edges are sorted by their top row once; each row then adds the edges that start there
// to the active list and drops the ones that ended, so a row costs the edges that cross
// it, never the whole polygon. Only rows inside the clip rectangle are worked on.
#include <algorithm>
#include <cstdint>

#include "screen/raster.h"

namespace {

struct PolygonEdge {
  int topY, bottomY;       // rows topY .. bottomY - 1
  int64_t x0, y0, dx, dy;  // from the upper end; dy > 0
  int winding;             // +1 downward in the point order, -1 upward
};

struct RowCrossing {
  int64_t firstPixel;  // the leftmost pixel whose centre is at or right of the crossing
  int winding;
};

PolygonEdge edges[kMaxPolygonPoints];
int edgeOrder[kMaxPolygonPoints];  // edges by top row
int activeEdges[kMaxPolygonPoints];
RowCrossing crossings[kMaxPolygonPoints];

int64_t CeilDiv(int64_t n, int64_t d) {  // d > 0
  return n >= 0 ? (n + d - 1) / d : -((-n) / d);
}

// ceil of the edge's x at row y: x0 + (y - y0) dx / dy.
int64_t FirstPixelRightOf(const PolygonEdge& edge, int y) {
  return CeilDiv(edge.x0 * edge.dy + (y - edge.y0) * edge.dx, edge.dy);
}

int CollectEdges(int count, const ScreenPoint* points) {
  int edgeCount = 0;
  for (int i = 0; i < count; ++i) {
    const ScreenPoint a = points[i];
    const ScreenPoint b = points[(i + 1) % count];
    if (a.y == b.y) continue;
    const bool down = a.y < b.y;
    const ScreenPoint top = down ? a : b;
    const ScreenPoint bottom = down ? b : a;
    edges[edgeCount] = PolygonEdge{
        top.y, bottom.y, top.x, top.y, bottom.x - top.x, bottom.y - top.y, down ? 1 : -1};
    edgeOrder[edgeCount] = edgeCount;
    ++edgeCount;
  }
  std::sort(edgeOrder, edgeOrder + edgeCount,
            [](int a, int b) { return edges[a].topY < edges[b].topY; });
  return edgeCount;
}

void FillInterior(int count, const ScreenPoint* points) {
  const int edgeCount = CollectEdges(count, points);
  if (edgeCount == 0) return;
  int top = edges[edgeOrder[0]].topY;
  int bottom = top;
  for (int i = 0; i < edgeCount; ++i) bottom = std::max(bottom, edges[i].bottomY - 1);
  top = std::max(top, graphics.clipTop - graphics.originY);
  bottom = std::min(bottom, graphics.clipBottom - graphics.originY);

  int nextEdge = 0;
  int activeCount = 0;
  for (int y = top; y <= bottom; ++y) {
    while (nextEdge < edgeCount && edges[edgeOrder[nextEdge]].topY <= y) {
      activeEdges[activeCount++] = edgeOrder[nextEdge++];
    }
    int crossingCount = 0;
    int kept = 0;
    for (int i = 0; i < activeCount; ++i) {
      const PolygonEdge& edge = edges[activeEdges[i]];
      if (edge.bottomY <= y) continue;  // ended above this row (or before the clip)
      activeEdges[kept++] = activeEdges[i];
      crossings[crossingCount++] = RowCrossing{FirstPixelRightOf(edge, y), edge.winding};
    }
    activeCount = kept;
    // Crossings with the same first pixel may come in any order: the run between them
    // holds no pixel centre.
    std::sort(crossings, crossings + crossingCount, [](const RowCrossing& a, const RowCrossing& b) {
      return a.firstPixel < b.firstPixel;
    });
    int winding = 0;
    for (int i = 0; i + 1 < crossingCount; ++i) {
      winding += crossings[i].winding;
      if (winding == 0) continue;
      const int64_t left = crossings[i].firstPixel;
      const int64_t right = crossings[i + 1].firstPixel - 1;
      if (left <= right) PlotFillSpan(y, static_cast<int>(left), static_cast<int>(right));
    }
  }
}

}  // namespace

void FillPolygon(int16_t count, const ScreenPoint* points) {
  if (count <= 0) return;
  const int used = std::min<int>(count, kMaxPolygonPoints);
  FillInterior(used, points);
  for (int i = 0; i < used; ++i) {
    const ScreenPoint a = points[i];
    const ScreenPoint b = points[(i + 1) % used];
    DrawLine(a.x, a.y, b.x, b.y);
  }
}
