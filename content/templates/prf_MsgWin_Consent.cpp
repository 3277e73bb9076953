// The consent windows: terms of use, the start-up flow's country-and-age, per-country
// consent and refusal notice, the ad network's data privacy, and the review request.
#include <string>

#include "content/scenes/Scenes.h"
#include "content/templates/ConsentWindows.h"
#include "content/templates/MessageWindows.h"
#include "content/templates/MsgWinFamily.h"
#include "content/templates/MsgWinFields.h"
#include "platform/scene/Content.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/UiBuilder.h"
#include "system/scr_10_00_MessageWindowGDPRInputAge.h"
#include "system/scr_10_00_MessageWindowGDPRTesselAds.h"
#include "system/scr_10_00_MessageWindowReview.h"
#include "system/scr_10_00_MessageWindowTermsOfService.h"

namespace content::msgwin {
namespace {
using engine::Color;
using Base = scr_10_00_MessageWindowBaseCtrl;

// Builds the windows that ask the player to accept something, and the text field and dropdown
// helpers that other windows use too. Each builder fills the frame's title and comment by message
// id and adds a link button, input fields or an anchor node for later content.
// RegisterConsentWindows ties these builders to template names and button captions, registers the
// separate privacy button template, and ends by registering the account windows.
constexpr Color kLinkColor{0.25f, 0.45f, 0.70f, 1.0f};
constexpr Color kFieldColor{0.92f, 0.92f, 0.95f, 1.0f};

// A window of the terms family: fixed title and comment, a link button above OK/Cancel.
void TermsLike(scr_10_00_MessageWindowTermsOfService& w, Parts& p, Msg title, Msg comment, Msg link) {
  // The title and comment come from the frame, so the look passed to Register has to ask for a
  // comment. The three messages are parameters because more than one template uses this layout.
  Fixed(w.m_AtachText_Title, title);
  Fixed(w.m_AtachText_Comment, comment);
  w.m_AtachButton_TermsOfService = Button(p.body, "prf_10_00_Btn_TermsOfService", {0, -110}, {520, 100}, link, kLinkColor);
}

// Places the comment, the country dropdown and the age field from top to bottom, at y 140, 10 and
// -110, and has the window check the age on each change of the field.
void InputAge(scr_10_00_MessageWindowGDPRInputAge& w, Parts& p) {
  Fixed(w.m_AtachText_Comment, Msg::POPUP_GDPR_ETC_TEXT);
  w.m_AtachText_Comment->node()->SetLocalPosition({0, 140, 0});
  w.m_AtachDrpDwn_Country = DropDown(p.body, "Dropdown_Country", {0, 10}, {700, 90});
  w.m_AtachIpf_AGE = Field(p.body, "InputField_Age", {0, -110}, {300, 90});
  // Limits the length to three characters; it does not by itself check the value.
  w.m_AtachIpf_AGE->SetCharacterLimit(3);
  // The handler holds a Ref so that a change arriving after the window is gone is ignored. The new
  // text is not passed on, as AgeCheck takes no argument.
  engine::Ref<scr_10_00_MessageWindowGDPRInputAge> self(&w);
  w.m_AtachIpf_AGE->Changed().Connect([self](const std::string&) {
    if (auto* win = self.Get()) win->AgeCheck();
  });
}

void TesselAds(scr_10_00_MessageWindowGDPRTesselAds& w, Parts& p) {
  Fixed(w.m_AtachText_Title, Msg::POPUP_GDPR_TESSELADS_TITLE);
  Fixed(w.m_AtachText_Comment, Msg::POPUP_GDPR_TESSELADS_TEXT);
  // An empty node of 520 by 100 that marks where the privacy button belongs, the same size as that
  // button's template.
  w.m_AtachTrans_DataPrivacyParent =
      p.body.Child("DataPrivacy").With(engine::ui::build::Rect(engine::ui::Anchors::Center, {0, -200}, {520, 100})).node();
  // Stores only the template's name, not a button. The template is registered under the same
  // constant in RegisterConsentWindows, so the two must stay in step.
  w.m_AtachBtn_DataPrivacy = engine::TemplateRef{kBtnDataPrivacy};
}

// The agreeing choice is this extra button in the body. The frame's OK and Cancel carry the
// captions for later and for declining, so OK does not mean agreement here.
void Review(scr_10_00_MessageWindowReview& w, Parts& p) {
  Fixed(w.m_AtachText_Title, Msg::POPUP_REVIEW_TITLE);
  Fixed(w.m_AtachText_Comment, Msg::POPUP_REVIEW_TEXT);
  w.m_AtachButton_Agree = Button(p.body, "prf_10_00_Btn_Agree", {0, -110}, {520, 100}, Msg::POPUP_REVIEW_AGREE, kLinkColor);
}
}  // namespace

// Builds a box with a text field on it and a label inside, and then connects the two. Without
// SetTextView the field would not know which text to show its input in.
engine::Ref<engine::ui::TextField> Field(engine::NodeBuilder parent, const std::string& name, engine::Vec2 pos,
                                         engine::Vec2 size) {
  auto n = Box(parent, name, pos, size, kFieldColor);
  auto field = n.Add<engine::ui::TextField>();
  auto text = Label(n, "Text", {0, 0}, size, 44.0f);
  // Black is needed for contrast, since the box behind it is nearly white.
  text->SetColor(Color::Black);
  field->SetTextView(text.Get());
  return field;
}

// Follows the same pattern as Field, with the label serving as the caption of the current choice.
// No options are added here, so the caller's component has to supply them.
engine::Ref<engine::ui::Dropdown> DropDown(engine::NodeBuilder parent, const std::string& name, engine::Vec2 pos,
                                           engine::Vec2 size) {
  auto n = Box(parent, name, pos, size, kFieldColor);
  auto dropdown = n.Add<engine::ui::Dropdown>();
  auto caption = Label(n, "Label", {0, 0}, size, 40.0f);
  caption->SetColor(Color::Black);
  dropdown->SetCaption(caption.Get());
  return dropdown;
}

// Registers each consent template with its look, and the account windows too, so a caller needs no
// separate call for those.
void RegisterConsentWindows() {
  const Look terms{.ok = true, .cancel = true, .comment = true, .okLabel = Msg::POPUP_TERMS_OK,
                   .cancelLabel = Msg::POPUP_TERMS_CANCEL};
  // The same window from the common resources and from the start-up flow's field.
  for (const std::string& name : {MsgWinTemplate("_07"), std::string(kTermsOfServiceTemplate)}) {
    // Both names get an identical look and wiring, so a change here reaches both places the window
    // is opened from.
    Register(name, terms,
             Window<scr_10_00_MessageWindowTermsOfService>([](scr_10_00_MessageWindowTermsOfService& w, Parts& p) {
               TermsLike(w, p, Msg::POPUP_TERMS_TITLE, Msg::POPUP_TERMS_TEXT, Msg::POPUP_TERMS_BTN);
             }));
  }
  Register(kGDPRNoUseTemplate, {.ok = true, .cancel = true, .comment = true},
           Window<scr_10_00_MessageWindowTermsOfService>([](scr_10_00_MessageWindowTermsOfService& w, Parts& p) {
             TermsLike(w, p, Msg::POPUP_GDPR_ETC_TITLE, Msg::POPUP_GDPR_NO_USE_TEXT, Msg::POPUP_TERMS_BTN);
           }));
  // Uses the base component and has no link button, unlike the template above it.
  Register(kGDPREtcTemplate,
           {.ok = true, .cancel = true, .comment = true, .okLabel = Msg::POPUP_GDPR_NO_USE_AGREE,
            .cancelLabel = Msg::POPUP_GDPR_NO_USE_NOT_AGREE},
           Window<Base>([](Base& w, Parts&) {
             Fixed(w.m_AtachText_Title, Msg::POPUP_GDPR_ETC_TITLE);
             Fixed(w.m_AtachText_Comment, Msg::POPUP_GDPR_NO_USE_TEXT);
           }));
  Register(kGDPRInputAgeTemplate, {.size = Size::Large, .ok = true, .cancel = true, .comment = true},
           Window<scr_10_00_MessageWindowGDPRInputAge>(InputAge));
  Register(kMsgWinGDPRTesselAds, {.comment = true}, Window<scr_10_00_MessageWindowGDPRTesselAds>(TesselAds));
  // Registered directly with Content because it is a bare button and not a message window, so it
  // gets no frame, title or OK.
  engine::Content::Template(kBtnDataPrivacy, [](engine::TemplateBuilder& t) {
    auto root = t.Root().With(engine::ui::build::Rect(engine::ui::Anchors::Center, {0, 0}, {520, 100}));
    root.With(engine::ui::build::Image("", kLinkColor)).With(engine::ui::build::Button());
    // The caption is a literal, so it does not go through the message ids used by the other texts.
    Label(root, "Text", {0, 0}, {520, 100}, 40.0f, "Privacy Settings");
  });
  Register(MsgWinTemplate("_07_Review"),
           {.ok = true, .cancel = true, .comment = true, .okLabel = Msg::POPUP_REVIEW_AFTER,
            .cancelLabel = Msg::POPUP_REVIEW_DISAGREE},
           Window<scr_10_00_MessageWindowReview>(Review));
  RegisterAccountWindows();
}

}  // namespace content::msgwin
