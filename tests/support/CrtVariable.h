// Sets a variable of the C run time's environment (the empty value removes it) for the life of the
// object, then puts back what was there.
#pragma once

#include <cstdlib>
#include <string>

namespace JovTest {

class CrtVariable {
public:
    CrtVariable(const std::wstring& name, const std::wstring& value) : name_(name)
    {
        const wchar_t* old = _wgetenv(name.c_str());
        hadOld_ = old != nullptr;
        if (old)
            old_ = old;
        _wputenv((name + L"=" + value).c_str());
    }
    ~CrtVariable() { _wputenv((name_ + L"=" + (hadOld_ ? old_ : L"")).c_str()); }
    CrtVariable(const CrtVariable&) = delete;
    CrtVariable& operator=(const CrtVariable&) = delete;

private:
    std::wstring name_;
    std::wstring old_;
    bool         hadOld_;
};

}
