// The property instantiations that the core compiles once for every user.
#include <velmor/BooleanProperty.h>
#include <velmor/DoubleProperty.h>
#include <velmor/LayoutProperty.h>
#include <velmor/SizeProperty.h>

namespace vmr {

template class AbstractProperty<BooleanType, BooleanType, PropertyInterface>;
template class AbstractProperty<DoubleType, DoubleType, NumericProperty>;
template class MinMaxProperty<DoubleType, DoubleType, NumericProperty>;
template class AbstractProperty<PointType, LineType, PropertyInterface>;
template class AbstractProperty<SizeType, SizeType, PropertyInterface>;

} // namespace vmr
