// The record set a radio image stands for, when it is compared rather than read into the
// working set.
#pragma once

#include "app/core/radio/RadioDataSet.h"
#include "app/core/radio/RadioImage.h"

namespace zr {

// The image decoded onto a new data set of `band` (built-in defaults, no initial files), with
// the model text and band index a data file of it would carry. What the image does not hold
// keeps the defaults; a comparison with it leaves that out (CompareOptions::ImageOnly).
RadioDataSet DataSetFromImage(const RadioImage& image, int band);

}  // namespace zr
