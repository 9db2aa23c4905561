/*
 * Defines the two shared states, both starting with no recording under way.
 */
#include "export/export_state.h"

ExportState exports;
AnimationState animation;
