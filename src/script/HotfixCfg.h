#pragma once
// The patchable types: every class or struct defined in a header directly in namespace
// `client` (not nested, not a template, not in an anonymous or inner namespace), by full name.
// Every method of each of them begins with its slot check (core/Hotfix.h). Nothing reads the
// list at run time; tests/script/HotfixRuleTest.cpp checks it against the source tree, so a new
// class is added here in the same change that creates it.
#include <string>
#include <vector>

class HotfixCfg {
public:
    static const std::vector<std::string>& by_property();
    // Classes of namespace client whose design keeps them out of the patchable types; they carry
    // no slot check.
    static const std::vector<std::string>& not_patchable();
    // Methods of patchable classes that take or give a secret (the password, the SDK token, the
    // session id, the authentication text): they carry no slot check, so no patch sees the secret.
    // "client.C.M" names every overload of M, "client.C.M#N" overload N only.
    static const std::vector<std::string>& secret_methods();
};
