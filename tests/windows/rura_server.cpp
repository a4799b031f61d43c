// A named-pipe server for the Windows tests: it waits for clients on \\.\pipe\<name> and
// records, for each, that it connected and whether it could act as the client
// (ImpersonateNamedPipeClient, and the level of the token it got). It never writes to a
// client, so a viewer that opened the pipe would wait on it for ever.
//
// rura_server <name> <record file> (both ASCII): the record file gets "pripraveny" once the pipe is
// there.

#include <string>
#include <windows.h>

namespace {

void zapis(HANDLE zaznam, const std::string& riadok)
{
    DWORD n = 0;
    WriteFile(zaznam, riadok.data(), static_cast<DWORD>(riadok.size()), &n, nullptr);
    FlushFileBuffers(zaznam);
}

/// The impersonation level this thread now has, as a word.
std::string uroven()
{
    HANDLE t = nullptr;
    if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &t))
        return "ziadna";
    SECURITY_IMPERSONATION_LEVEL u = SecurityAnonymous;
    DWORD n = 0;
    const bool ok = GetTokenInformation(t, TokenImpersonationLevel, &u, sizeof u, &n);
    CloseHandle(t);
    if (!ok)
        return "neznama";
    switch (u) {
    case SecurityAnonymous:
        return "anonymna";
    case SecurityIdentification:
        return "identifikacia";
    case SecurityImpersonation:
        return "impersonacia";
    case SecurityDelegation:
        return "delegacia";
    }
    return "neznama";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string meno = std::string("\\\\.\\pipe\\") + argv[1];
    const HANDLE zaznam = CreateFileA(argv[2], GENERIC_WRITE, FILE_SHARE_READ, nullptr,
        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (zaznam == INVALID_HANDLE_VALUE)
        return 3;
    bool prvy = true;
    for (;;) {
        // A new instance for every client, the old ones left connected and silent.
        const HANDLE r = CreateNamedPipeA(meno.c_str(), PIPE_ACCESS_DUPLEX,
            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES, 4096, 4096,
            0, nullptr);
        if (r == INVALID_HANDLE_VALUE)
            return 4;
        if (prvy)
            zapis(zaznam, "pripraveny\n");
        prvy = false;
        if (!ConnectNamedPipe(r, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED) {
            CloseHandle(r);
            continue;
        }
        std::string riadok = "pripojeny";
        if (ImpersonateNamedPipeClient(r)) {
            riadok += " impersonacia " + uroven();
            RevertToSelf();
        } else {
            riadok += " bez_impersonacie";
        }
        zapis(zaznam, riadok + "\n");
    }
}
