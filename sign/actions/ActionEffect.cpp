/*
 * Carries a script and a loop count, and on Execute replaces the sequence of the sign's player
 * with them. The script is kept unexpanded: variables are filled in at each Execute, while
 * editing, storing and both texts work on the script as written.
 */
#include "sign/actions/ActionEffect.h"

#include "platform/QelArchiveStream.h"
#include "sign/plugin/InitialValues.h"
#include "sign/plugin/Sign.h"
#include "sign/plugin/SignDialogs.h"

#include <utility>

ActionEffect::ActionEffect(Sign& sign, QelInitialValues values) : SignAction(sign), m_sign(sign)
{
    const InitialValues initial(values);
    m_script = initial.Text(0, "");
    m_loopCount = initial.Int(1, 0);
}

bool ActionEffect::Edit()
{
    SignDialogs* dialogs = m_sign.Dialogs();
    std::string script = m_script;
    int32_t loopCount = m_loopCount;
    if (!dialogs || !dialogs->EditEffect(m_sign, script, loopCount))
        return false;
    m_script = std::move(script);
    m_loopCount = loopCount;
    return true;
}

void ActionEffect::Execute()
{
    // Tested first, so that without a running host the variables are not expanded and the player
    // is left alone.
    if (!m_sign.IsRunning())
        return;
    m_sign.Player().ReplaceSequence(m_sign.ExpandVariables(m_script), m_loopCount);
}

// Built completely before it goes to the scratch string: an encoder may show a message box whose
// pumping asks this object for another text.
const char* ActionEffect::Generate()
{
    std::string text = m_sign.EncodeReference(Sign::kActionEffect);
    text += m_sign.EncodeText(m_script, TextEnd::More);
    text += m_sign.EncodeNumber(m_loopCount, TextEnd::Last);
    return m_sign.ReturnToHost(std::move(text));
}

const char* ActionEffect::Info()
{
    // Points into m_script instead of going through ReturnToHost, so a successful Edit or load can
    // leave an earlier result dangling.
    return m_script.c_str();
}

void ActionEffect::Serialize(QelArchive& archive)
{
    QelArchiveStream stream(&archive);
    std::string script = m_script;
    int32_t loopCount = m_loopCount;
    stream.Transfer(script);
    stream.Transfer(loopCount);
    // Script and loop count are replaced as a pair, or not at all when either fails to load.
    if (stream.IsLoading() && !stream.Failed()) {
        m_script = std::move(script);
        m_loopCount = loopCount;
    }
}
