#pragma once

#include "Measure.h"

/// Each of these reports its figures, or throws. docs/performance.md says what they measure.
namespace bench {

void touchToSound(Effort effort);
void serverTouchToSound(Effort effort);
void engineThreadHolds(Effort effort);
void audioThreadAllocations(Effort effort);
void mixing(Effort effort);
void kitOpening(Effort effort);
void startUp(Effort effort);
void lessonFrames(Effort effort);
void idlePlayScreen(Effort effort);
void largeCatalogue(Effort effort);
void memoryGrowth(Effort effort);

} // namespace bench
