/*
 * Answers WM_GETOBJECT with a COM object wrapped around the system's standard one for the control.
 * A getter with a fact to lay over first asks the control by kAccessibleFacts and answers from the
 * reply; where the reply leaves the fact blank, or the question is about a child element, the call
 * goes on to the standard object with its arguments unchanged. Clients hold the wrapper by its
 * reference count and may keep it after the control is destroyed, so the window is tested before
 * each question. The last release lets the standard object go too.
 */
#include "win32_accessible.h"

#include <oleacc.h>

namespace toolkit::win32 {
namespace {

// The facts describe the control as a whole, so a numbered child element is left to the system:
// VT_I4 with 0 (CHILDID_SELF) passes, VT_I4 with 1 does not.
bool Self(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's accessible object of a control, with the game's facts laid over it.
class AccessibleControl final : public IAccessible {
 public:
  // Takes over the caller's reference to the standard object without adding one; Release gives it
  // back.
  AccessibleControl(HWND control, IAccessible* standard) : control_(control), standard_(standard) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three.
    // Other interfaces are refused rather than asked of the standard object, which would hand the
    // client an object of another identity.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because the member is gone after delete this.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
      standard_->Release();
      delete this;
    }
    return ULONG(left);
  }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument) override {
    return standard_->Invoke(id, iid, locale, flags, parameters, result, exception, argument);
  }

  // IAccessible: what the game knows of the control itself; the rest is the system's.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    AccessibleFacts facts;
    // Self comes first, so that no message is sent for a child element.
    if (Self(child) && Facts(facts) && !facts.name.empty()) return Text(facts.name, name);
    return standard_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    AccessibleFacts facts;
    if (Self(child) && Facts(facts) && !facts.description.empty())
      return Text(facts.description, description);
    return standard_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    AccessibleFacts facts;
    // A null role pointer is tested below, once the answer is known to be ours; on this path the
    // standard object deals with it.
    if (!Self(child) || !Facts(facts) || facts.role == 0)
      return standard_->get_accRole(child, role);
    if (!role) return E_POINTER;
    role->vt = VT_I4;
    role->lVal = facts.role;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    AccessibleFacts facts;
    if (Self(child) && Facts(facts) && facts.pressable) return Text(L"Press", action);
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    AccessibleFacts facts;
    // Asked again at the moment of pressing, so a control that has ceased to be pressable since
    // the client read its action gets the system's own.
    if (!Self(child) || !Facts(facts) || !facts.pressable)
      return standard_->accDoDefaultAction(child);
    SendMessageW(control_, kAccessiblePress, 0, 0);
    return S_OK;
  }

  // From here down nothing is laid over. A further fact needs a field in AccessibleFacts and the
  // same test and fall-through as the getters above.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
    return standard_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  // Private, so that the object is made with new and ended by Release.
  ~AccessibleControl() = default;

  // Asked afresh each time; false once the control is gone.
  bool Facts(AccessibleFacts& facts) const {
    // The struct lies on the getter's stack, which is sound because SendMessageW returns after the
    // control has filled it; a posted message would find it gone. A control that leaves the
    // message to the default procedure gives 0, and the system's answer stands.
    return IsWindow(control_) &&
           SendMessageW(control_, kAccessibleFacts, reinterpret_cast<WPARAM>(&facts), 0) == TRUE;
  }
  // The string is a fresh BSTR that the client frees.
  static HRESULT Text(const std::wstring& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = SysAllocStringLen(text.data(), UINT(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
  }

  // Starts at one for the maker, AccessibleObject, which releases it below.
  LONG references_ = 1;
  HWND control_;
  IAccessible* standard_;
};

}  // namespace

LRESULT AccessibleObject(HWND control, WPARAM wParam, LPARAM lParam) {
  // OBJID_CLIENT is -4. In a 64-bit lParam it may come as 0x00000000FFFFFFFC or with the sign
  // extended; cut to a LONG, both are -4.
  if (LONG(lParam) != OBJID_CLIENT) return 0;
  IAccessible* standard = nullptr;
  if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&standard))))
    return 0;
  auto* object = new AccessibleControl(control, standard);
  // The result carries its own hold on the object for the client, so the maker's reference is
  // dropped after this call and not before.
  const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, object);
  object->Release();
  return result;
}

}  // namespace toolkit::win32
