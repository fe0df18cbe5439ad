// The session test programs' start: sockets, OLE and the integrity keys of the practice server
// (TARVEK_TEST_KEYS names their file), set up once before the first case.
#include <winsock2.h>  // before any header that brings in windows.h

#include "TableSessionFixture.h"

namespace {

class CSessionEnvironment : public testing::Environment {
public:
    void SetUp() override {
        WSADATA data;
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        CIntegrityKeys keys;
        std::string error;
        ASSERT_TRUE(LoadIntegrityKeysFile(EnvironmentText("TARVEK_TEST_KEYS"), keys, error))
            << error;
        InstallIntegrityKeys(keys);
    }
    void TearDown() override {
        OleUninitialize();
        WSACleanup();
    }
};

const auto* const g_environment = testing::AddGlobalTestEnvironment(new CSessionEnvironment);

}  // namespace
