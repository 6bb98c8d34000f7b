/*
 * Shows a sheet whenever TestAccountSignIn asks for an account, and hands back the row chosen or a
 * cancellation. m_sheet is set only while the sheet is open, and both Update and Close rely on
 * that.
 */
#include "features/services/accounts/TestAccountChooser.h"

#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/Input.h"
#include "platform/TestAccountSignIn.h"

#include <fmt/core.h>

namespace rummage {

void TestAccountChooser::Init()
{
    TestAccountSignIn::OnChoiceNeeded.Subscribe(this, &TestAccountChooser::Open);
    TestAccountSignIn::OnChoiceWithdrawn.Subscribe(this, &TestAccountChooser::Close);
    m_initialized = true;
}

void TestAccountChooser::Open()
{
    // A second request replaces the first sheet, which would otherwise stay on screen with nothing
    // referring to it.
    Close();
    m_sheet = Templates::Instantiate("TestAccountSheet", object());
    // The rows are "Account1", "Account2" and so on, so the template needs one for each entry of
    // ACCOUNTS.
    int number = 0;
    for (const char* account : TestAccountSignIn::ACCOUNTS) {
        Object& row = *m_sheet->Find(fmt::format("Account{}", ++number));
        row.Find("Label")->Get<Text>()->setText(account);
        row.Get<Button>()->OnClick.Subscribe(this, [this, account] {
            Close();
            TestAccountSignIn::instance().Choose(account);
        });
    }
    m_sheet->Find("CancelButton")->Get<Button>()->OnClick.Subscribe(this, &TestAccountChooser::Cancel);
}

void TestAccountChooser::Cancel()
{
    // Closed first, so that a sheet opened in response to the cancellation is not closed with this
    // one.
    Close();
    TestAccountSignIn::instance().Cancel();
}

void TestAccountChooser::Close()
{
    if (m_sheet)
        std::exchange(m_sheet, nullptr)->Destroy();
}

void TestAccountChooser::Update()
{
    // The order matters: the back key is taken only while the sheet is open, and is otherwise left
    // to the windows below.
    if (m_sheet && Input::TakeBack())
        Cancel();
}

} // namespace rummage
