// The process-wide option record of one codaracli run. The command line is
// its only writer; the syntax model and the generator read it afterwards.
#ifndef ASN1CC_COMMON_CONFIG_INFO_H
#define ASN1CC_COMMON_CONFIG_INFO_H

#include <cstdint>
#include <string>

// Codec method chosen by --method.
enum AsnMethod : int32_t {
    ASN_METHOD_APER = 0,
    ASN_METHOD_UPER = 1,
    ASN_METHOD_BER = 2,
    ASN_METHOD_DER = 3,
    ASN_METHOD_XER = 4,
};

// Subcommand; "cc" is the only one.
enum AsnCode : int32_t {
    ASN_CODE_CC = 0,
};

class ConfigInfo {
public:
    // The one record of the process, created with the defaults on first use.
    static ConfigInfo* GetInstance();

    AsnMethod method = ASN_METHOD_BER;
    AsnCode subcommand = ASN_CODE_CC;
    bool testcases = false;
    uint64_t enumSize = 0;      // --enum-as-uint: 1, 2 or 4 bytes; 0 when not given
    bool values = false;
    bool merge = false;
    std::string mergeDir;       // the --merge value exactly as written
    std::string mergeName;      // file stem of mergeDir
    bool staticArray = false;
    bool prefix = false;

    ConfigInfo(const ConfigInfo&) = delete;
    ConfigInfo& operator=(const ConfigInfo&) = delete;

private:
    ConfigInfo() = default;
};

#endif
