// The two disks' layouts: text list, formations, panel rows, intro and info screen.
#include "musicdisk.h"

namespace musicdisk {

const MusicdiskLayout MUSICDISK_LAYOUT_021 = {
    21, 10, 11, 10, 2, 0, {20, 17, 16}, {104, 117, 109}, 111, 30, 35, 50, 5, INFO_TYPER,
};

const MusicdiskLayout MUSICDISK_LAYOUT_027 = {
    31, 12, 19, 17, 3, -16, {0, 17, 9}, {134, 117, 125}, 121, 23, 35, 25, 3, INFO_SHOW,
};

}  // namespace musicdisk
