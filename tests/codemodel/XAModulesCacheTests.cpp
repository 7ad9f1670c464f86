#include "codemodel/XAModulesCache.h"

#include "core/XAPathsTestSupport.h"

#include <gtest/gtest.h>

TEST(XANumberOfBuiltModulesTest, CountsTheModulesOfEveryContextFolderAndNothingElse) {
    XAScratchFolder cache;
    cache.write("3J6RDPEPD2M6I/Foundation-25WH5BC7RAA8I.pcm", "");
    cache.write("3J6RDPEPD2M6I/UIKit-P2VKSE495T7R.pcm", "");
    cache.write("3LW6N5VXPKR3B/Foundation-25WH5BC7RAA8I.pcm", "");
    cache.write("3LW6N5VXPKR3B/Foundation-25WH5BC7RAA8I.pcm.lock", "");
    cache.write("modules.timestamp", "");
    EXPECT_EQ(XANumberOfBuiltModules(cache.path()), 3u);
    EXPECT_EQ(XANumberOfBuiltModules(cache / "missing"), 0u);
}
