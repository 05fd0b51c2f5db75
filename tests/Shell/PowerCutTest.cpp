/*
 * Kills a saving process at one file operation after another and checks that the next start finds
 * the old systems or the new ones, complete with their PINs. The save runs in a forked child under
 * ptrace, which shares the files but not the memory of the test, so the parent can learn of it
 * only from the disk.
 */
#include "Info/QoSettings.h"
#include "Platform/Store/LocalStore.h"
#include "Shell/SavedChoices.h"
#include "support/Testing.h"

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

// Needs at least one PIN, since the first system is passed on as the default.
void save(const QStringList& pins)
{
    qoSettings().systemsArray.clear();
    for (const QString& pin : pins)
        qoSettings().systemsArray.emplace_back().userPwd = pin;
    SavedChoices::saveSystemDefault(qoSettings().systemsArray.front(), false);
}

QStringList pinsAtNextStart()
{
    // Closing the store and clearing the settings drops what this process still holds in memory,
    // so the PINs have to come from the files.
    closeLocalStore();
    qoSettings() = {};
    SavedChoices::getLocalParam({});
    QStringList pins;
    for (const QoAddress& system : qoSettings().systemsArray)
        pins << system.userPwd.text();
    return pins;
}

bool touchesFiles(pid_t child)
{
    // The child stops both on entering and on leaving a system call. Counting entries alone counts
    // each operation once.
    __ptrace_syscall_info call{};
    ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof(call), &call);
    constexpr std::array numbers{SYS_openat,   SYS_write,  SYS_fsync,     SYS_fdatasync,
                                 SYS_close,    SYS_linkat, SYS_renameat2,
#ifdef SYS_rename
                                 SYS_rename,
#endif
                                 SYS_renameat, SYS_fchmod};
    return call.op == PTRACE_SYSCALL_INFO_ENTRY && std::ranges::count(numbers, call.entry.nr) > 0;
}

/// Saves in a process that is killed as it is about to make its file operation number `moment`.
/// False when the save had ended before.
bool saveAndDieAt(int moment, const QStringList& pins)
{
    const pid_t child = fork();
    if (child == 0) {
        // The stop gives the parent time to set its options before the save begins.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0)
            save(pins);
        // _exit skips the exit handlers and static destructors that the child inherited from the
        // test program.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // This option adds 0x80 to the signal of a system call stop, which tells it from a real
    // SIGTRAP.
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD);
    // With moment 0 the first file operation takes the count to -1 and ends the loop; with 2 it is
    // the third.
    for (long signal = 0; WIFSTOPPED(status) && moment >= 0;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        waitpid(child, &status, 0);
        const bool isCall = WSTOPSIG(status) == (SIGTRAP | 0x80);
        // A real signal is handed on to the child when it resumes; a system call stop is not one
        // and becomes 0.
        signal = isCall ? 0 : WSTOPSIG(status);
        if (WIFSTOPPED(status) && isCall && touchesFiles(child))
            --moment;
    }
    if (!WIFSTOPPED(status))
        return false;
    kill(child, SIGKILL);
    // Waiting again collects the killed child, which would otherwise remain as a zombie.
    waitpid(child, &status, 0);
    return true;
}

} // namespace

TEST(PowerCut, AtAnyMomentOfASaveLeavesTheOldSystemsOrTheNewWithTheirPins)
{
    const QStringList after{"0042", "7"};
    // The very first save also makes the key.
    for (const QStringList& before : {QStringList(), QStringList{"1234"}}) {
        int moment = 0;
        // The moment moves on until a save ends by itself. That last round must find the new
        // systems, as the old ones are accepted only after a kill.
        for (bool wasKilled = true; wasKilled; ++moment) {
            TestEnvironment::reset();
            if (!before.isEmpty())
                save(before);
            wasKilled = saveAndDieAt(moment, after);
            const QStringList found = pinsAtNextStart();
            ASSERT_TRUE(found == after || (wasKilled && found == before)) << "killed at " << moment;

            // Whatever the killed save left behind must not get in the way of the next one.
            save({"5"});
            ASSERT_EQ(pinsAtNextStart(), QStringList{"5"}) << "killed at " << moment;
        }
        // Four rounds or more mean that at least three saves were really cut short.
        EXPECT_GT(moment, 3);
    }
}
