// remake-046's data: the 80 x 11 logo line.
#include "logobar.h"
#include "r046_data.h"

extern const unsigned char* const logobar_remake_046;
const unsigned char* const logobar_remake_046 = r046_logo;
