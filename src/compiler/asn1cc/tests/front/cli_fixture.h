// A fresh working directory per test, and codaracli run inside it.
#ifndef ASN1CC_TESTS_FRONT_CLI_FIXTURE_H
#define ASN1CC_TESTS_FRONT_CLI_FIXTURE_H

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "run_program.h"

#ifndef CODARACLI_EMULATOR
#define CODARACLI_EMULATOR
#endif

class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = MakeTempDir();
        ASSERT_FALSE(dir_.empty());
    }
    void TearDown() override
    {
        // Best effort: the directory only ever holds small test inputs.
        std::string command = "rm -rf '" + dir_ + "'";
        EXPECT_EQ(system(command.c_str()), 0);
    }

    // A cross build runs codaracli through the emulator it was given.
    ProgramResult Run(const std::vector<std::string>& args)
    {
        std::vector<std::string> command = {CODARACLI_EMULATOR};
        if (command.empty()) {
            return RunProgram(CODARACLI_PATH, args, dir_);
        }
        command.push_back(CODARACLI_PATH);
        command.insert(command.end(), args.begin(), args.end());
        return RunProgram(command[0], std::vector<std::string>(command.begin() + 1, command.end()), dir_);
    }

    void Write(const std::string& name, const std::string& text)
    {
        std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
    }

    bool Exists(const std::string& name) const { return access((dir_ + "/" + name).c_str(), F_OK) == 0; }

    // Removes a file or folder of the working directory, between runs.
    void Remove(const std::string& name) { EXPECT_EQ(system(("rm -rf '" + dir_ + "/" + name + "'").c_str()), 0); }

    // The run ended with status and printed message; a refused run (any
    // status but 0) also printed no success and made no output folder.
    void ExpectOutcome(const ProgramResult& r, int status, const std::string& message, const std::string& what)
    {
        EXPECT_EQ(r.status, status) << what << "\n" << r.out;
        EXPECT_NE(r.out.find(message), std::string::npos) << what << "\n" << r.out;
        if (status != 0) {
            EXPECT_EQ(r.out.find("Compiled successfully"), std::string::npos) << what;
            EXPECT_FALSE(Exists("exports")) << what;
        }
    }

    std::string dir_;
};

#endif
