// The hostile-input run in its short, fixed-seed form: every reader of outside data gets its seeds and
// 500 mutations of them. It runs in a child process, so that a crash or hang fails this test alone and
// the translations it loads stay out of the other tests. Longer runs: HostileInput.exe --seconds N.
#include "hostile/Hostile.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

TEST_CHILD(HostileInputShortRun)
{
    JovHostile::InstallFatalReports();
    JovHostile::Options options;
    options.seed = 20261212;
    options.inputsPerReader = 500;
    if (JovHostile::RunHostile(options).failures)
        exit(1);
}

TEST(HostileInput, EveryReaderEndsMutatedInputsInItsErrorPathOrAValidResult)
{
    JovTest::ChildResult r = JovTest::RunChild("HostileInputShortRun");
    fputs(r.output.c_str(), stdout);
    EXPECT_EQ(r.exitCode, 0u) << "the failing reader and input are named in the output above";
    EXPECT_NE(r.output.find("HostileInput: "), std::string::npos);
}

#include "services/MemStream.h"
#include "services/ValueArray.h"

TEST_CHILD(DeepProbe)
{
    Jov::RegisterStandardValueTypes();
    {
        Jov::ValueArray inner;
        inner.Add(Jov::Value());
        Jov::ValueArray outer;
        outer.Add(inner);
        Jov::Value v = outer;
        Jov::StringStream out;
        v.Serialize(out);
        Jov::String t = out.GetText();
        for (int i = 0; i < t.GetLength(); i++)
            printf("%02x ", (unsigned char)t[i]);
        printf("\n");
    }
    for (int depth : { 9000, 10000, 12000, 16000 }) {
        Jov::String data;
        for (int i = 0; i < depth; i++)
            data += Jov::String("\x0A\x02", 2);
        data += Jov::String("\x01", 1);
        Jov::StringStream s(data);
        s.SetLoading();
        Jov::Value v;
        v.Serialize(s);
        printf("depth %d: %s\n", depth, s.IsError() ? "error" : "ok");
        fflush(stdout);
    }
}

TEST(HostileInput, DeepProbe)
{
    JovTest::ChildResult r = JovTest::RunChild("DeepProbe");
    printf("exit %u\n%s", r.exitCode, r.output.c_str());
}
