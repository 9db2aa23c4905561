// The graphs' record, zero before the start like every global.
#include "graphs/graph_state.h"

GraphState graphs;
