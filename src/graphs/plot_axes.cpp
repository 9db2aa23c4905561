#include "graphs/plot_axes.h"

#include <cmath>
#include <cstdio>

#include "base/format_real.h"
#include "graphs/figure.h"

namespace {

constexpr uint8_t kAxisColour = 7;   // light grey: 9.0 : 1 on black
constexpr uint8_t kTextColour = 15;  // white
constexpr int16_t kTickCells = 7;    // a tick's number, left of the frame
constexpr Real kTickLength = 3;
constexpr Real kCell = 8;

// The round step (1, 2 or 5 times a power of ten) that cuts the width into about
// wanted parts.
Real RoundStep(Real width, int wanted) {
  const Real raw = width / wanted;
  if (!(raw > 0) || !std::isfinite(raw)) return 1;
  const Real power = std::pow(10.0, std::floor(std::log10(raw)));
  const Real fraction = raw / power;
  const Real round = fraction < 1.5 ? 1 : fraction < 3.5 ? 2 : fraction < 7.5 ? 5 : 10;
  return round * power;
}

Text Trimmed(const Text& text) {
  std::size_t blanks = 0;
  while (blanks < text.length && text.chars[blanks] == ' ') ++blanks;
  return Text::FromBytes(text.View().substr(blanks));
}

// The number a tick of a logarithmic axis stands for: 10^value.
Text PowerTickText(Real exponent) {
  const Real value = std::pow(10.0, exponent);
  if (exponent >= 0 && exponent <= 5) return Trimmed(FormatReal(value, kTickCells, 0));
  if (exponent < 0 && exponent >= -3) {
    return Trimmed(
        FormatReal(value, kTickCells, static_cast<int16_t>(TruncToInt32Saturated(-exponent))));
  }
  return Text::FromBytes("10^").Append(Trimmed(FormatReal(exponent, kTickCells, 0)));
}

// The ticks from the first round value at or after low to high, each at step.
template <typename Visit>
void ForEachTick(const PlotRange& range, Real step, Visit&& visit) {
  if (!(step > 0) || !std::isfinite(range.low) || !std::isfinite(range.high)) return;
  const Real first = std::ceil(range.low / step - 1e-9) * step;
  for (int k = 0; k < 50; ++k) {
    const Real value = first + k * step;
    if (value > range.high + step * 1e-9) break;
    visit(std::fabs(value) < step * 1e-9 ? 0 : value);
  }
}

// The power of ten a linear axis's numbers are given in, so that they stay short: 0 for
// numbers from 0.001 to 99999, else the power of the largest end.
int AxisPower(const PlotRange& range) {
  const Real largest = std::fmax(std::fabs(range.low), std::fabs(range.high));
  if (!(largest > 0) || !std::isfinite(largest) || (largest >= 1e-3 && largest < 1e5)) return 0;
  return TruncToInt32Saturated(std::floor(std::log10(largest)));
}

// The axis's name, with the power its numbers are given in: "energy (∙10^-10)".
Text NameWithPower(const Text& name, int power) {
  if (power == 0) return name;
  Text text = name;
  char digits[8];
  const int length = std::snprintf(digits, sizeof digits, "%d", power);
  return text.Append(" (")
      .Append(Cp437("∙10^"))
      .Append(std::string_view(digits, static_cast<std::size_t>(length)))
      .Append(')');
}

}  // namespace

PlotRange RoundRange(Real low, Real high) {
  if (!std::isfinite(low) || !std::isfinite(high)) return {0, 1};
  if (low > high) return RoundRange(high, low);
  if (high - low <= std::fabs(high) * 1e-12) {
    const Real room = low == 0 ? 1 : std::fabs(low) * 0.1;
    low -= room;
    high += room;
  }
  const Real step = RoundStep(high - low, 5);
  return {std::floor(low / step) * step, std::ceil(high / step) * step};
}

Real PlotX(const PlotBox& box, Real x) {
  const Real width = box.x.high - box.x.low;
  return box.left + (x - box.x.low) / width * (box.right - box.left);
}

Real PlotY(const PlotBox& box, Real y) {
  const Real height = box.y.high - box.y.low;
  return box.bottom - (y - box.y.low) / height * (box.bottom - box.top);
}

Text TickText(Real value, Real step) {
  if (value == 0) return Text::FromBytes("0");
  const Real magnitude = std::fabs(value);
  // A tick's step is a round number from 1e-300 on: its decimals fit 16 bits.
  const int16_t decimals = static_cast<int16_t>(
      step >= 1 ? 0 : TruncToInt32Saturated(std::ceil(-std::log10(step) - 1e-9)));
  const Text fixed = Trimmed(FormatReal(value, kTickCells, decimals));
  if (magnitude < 1e5 && decimals <= 4 && fixed.length <= kTickCells) return fixed;
  return Trimmed(FormatReal(value, 99, 1));
}

void AddPlotAxes(const PlotBox& box, const Text& xName, const Text& yName) {
  BeginFigureLine(kAxisColour);
  AddLinePoint(box.left, box.top);
  AddLinePoint(box.left, box.bottom);
  AddLinePoint(box.right, box.bottom);
  AddLinePoint(box.right, box.top);
  AddLinePoint(box.left, box.top);

  const int xPower = box.logX ? 0 : AxisPower(box.x);
  const Real xScale = std::pow(10.0, -xPower);
  const Real xStep = box.logX ? 1 : RoundStep(box.x.high - box.x.low, 5);
  ForEachTick(box.x, xStep, [&](Real value) {
    const Real x = PlotX(box, value);
    AddFigureSegment(x, box.bottom, x, box.bottom - kTickLength, kAxisColour);
    // The number at the frame's left corner begins there, clear of the other axis's.
    const bool atCorner = x - box.left < 2;
    AddFigureText(x, box.bottom + 3, atCorner ? HorizontalAlign::Left : HorizontalAlign::Centre,
                  VerticalAlign::Top, kTextColour,
                  box.logX ? PowerTickText(value) : TickText(value * xScale, xStep * xScale));
  });
  const int yPower = box.logY ? 0 : AxisPower(box.y);
  const Real yScale = std::pow(10.0, -yPower);
  const Real yStep = box.logY ? 1 : RoundStep(box.y.high - box.y.low, 4);
  ForEachTick(box.y, yStep, [&](Real value) {
    const Real y = PlotY(box, value);
    AddFigureSegment(box.left, y, box.left + kTickLength, y, kAxisColour);
    AddFigureText(box.left - 3, y, HorizontalAlign::Right, VerticalAlign::Centre, kTextColour,
                  box.logY          ? PowerTickText(value)
                  : box.wrapDegrees ? TickText(value - 360 * std::floor(value / 360), yStep)
                                    : TickText(value * yScale, yStep * yScale));
  });

  AddFigureText((box.left + box.right) / 2, box.bottom + 3 + kCell + 3, HorizontalAlign::Centre,
                VerticalAlign::Top, kTextColour, NameWithPower(xName, xPower));
  AddFigureText(box.left, box.top - 3, HorizontalAlign::Left, VerticalAlign::Bottom, kTextColour,
                NameWithPower(yName, yPower));
}
