#pragma once
// Text constants other parts lean on: preference keys of the online side, backend class
// and field names, date formats. The identity strings of the sealed files and the
// backend's public-files address are settings: compiled-in defaults, replaced by the
// packaged settings file on first use, overridable for a run. Settings are never logged.
#include <string>
#include <string_view>

struct ConstantDefines {
  // Written into and compared with the header of the sealed files.
  struct GlobalInfo {
    static const std::string& COMPANYNAME();      // "TAVRIX,INC."
    static const std::string& APPLICATIONNAME();  // "Lunafrey2"
  };

  struct PlayerPrefsKey {
    static constexpr const char* NCMB_USERNAME = "NCMBUserName";
    static constexpr const char* NCMB_PASSWORD = "NCMBPassword";  // a protected entry
    static constexpr const char* NCMB_SUPPORT_ID = "NCMBSupportID";
    static constexpr const char* NCMB_NEWS_READ_FLAG = "NCMBNewsReadFlag";
    static constexpr const char* NCMB_TOTAL_LOGIN = "TotalLoginDay";
    static constexpr const char* NCMB_LAST_LOGIN = "LastLoginDate";
    static constexpr const char* NCMB_INHERITANCE_STEP = "InheritanceStep";
    static constexpr const char* NCMB_INHERITANCE_SAVE = "InheritanceSaveData";
    static constexpr const char* ADS_GDPR = "AdsGDPR";
  };

  struct NCMBDataStoreClass {
    static constexpr const char* PLAYER_DATA = "PlayerData";
    static constexpr const char* CONTACT_DATA = "ContactData";
    static constexpr const char* LOG_DATA = "LogData";
    static constexpr const char* GAMESETTING = "GameSetting";
  };

  // COSTUME_BASE, MOTION_BASE and OPTION_BASE take an offer number appended.
  struct NCMBDataStoreKey {
    static constexpr const char* OBJECT_ID = "objectId";
    static constexpr const char* CREATE_DATE = "createDate";
    static constexpr const char* UPDATE_DATE = "updateDate";
    static constexpr const char* PLAYER_ID = "playerID";
    static constexpr const char* NICKNAME = "nickName";
    static constexpr const char* SUPPORT_ID = "supID";
    static constexpr const char* PIGMENT = "pig";
    static constexpr const char* RARE_PIG = "rare";
    static constexpr const char* COSTUME_BASE = "cos";
    static constexpr const char* MOTION_BASE = "mot";
    static constexpr const char* OPTION_BASE = "opt";
    static constexpr const char* TRANSITION_CODE = "transitionCode";
    static constexpr const char* LOGIN = "login";
    static constexpr const char* INFOMATION = "inform";
    static constexpr const char* STORE_LOG = "storeLog";
    static constexpr const char* IS_SERVICE_ENABLE = "enb";
    static constexpr const char* APP_VERSION = "ver";
    static constexpr const char* NEW_DAY = "newday";
    static constexpr const char* CHANGE_HOUR = "changeHour";
  };

  struct DateTimeFormat {
    static constexpr const char* DISP_FULL = "yyyy/MM/dd HH:mm:ss";
    static constexpr const char* FILENAME_FULL = "yyyyMMdd_HHmmss";
  };

  struct NCMBUserKey {
    static constexpr const char* USERNAME = "userName";
    static constexpr const char* PASSWORD = "password";
    static constexpr const char* PLAYER_ID = "playerID";
  };

  struct PathNameList {
    static constexpr const char* BACKEND_ROOT = "mBass";
  };

  struct SceneNameList {
    static constexpr const char* MAIN_SYSTEM = "MainSystem";
    static constexpr const char* BACKEND = "BackendTest";
    static constexpr const char* TITLE = "Title";
    static constexpr const char* HOME = "Home";
    static constexpr const char* DOWNLOAD = "Download";
    static constexpr const char* MENU = "Menu";
    static constexpr const char* OPTION = "Option";
    static constexpr const char* SHOP = "Shop";
  };

  struct AssetBundleList {
    // The backend's public-files address of this application, ending in "/": the
    // address pattern with "{0}" replaced by the application id.
    static std::string PUBLIC_FILES_URL();
    static const std::string& PUBLIC_FILES_URL_FORMAT();
    static const std::string& APPLICATION_ID();
  };

  struct PushNotificationKey {};

  // The settings behind the values above that are functions.
  struct Settings {
    static constexpr std::string_view kSettingsPath = "settings/ConstantDefines";
    // The setting names, which are also the keys of the settings file.
    static constexpr const char* kCompanyName = "COMPANYNAME";
    static constexpr const char* kApplicationName = "APPLICATIONNAME";
    static constexpr const char* kApplicationId = "APPLICATION_ID";
    static constexpr const char* kPublicFilesUrlFormat = "PUBLIC_FILES_URL_FORMAT";
    // The page a connection check asks for when its caller names none; no built-in value.
    static constexpr const char* kNetworkCheckUrl = "NETWORK_CHECK_URL";
    // The message and link a shared screenshot goes out with.
    static constexpr const char* kShareMessage = "SHARE_MESSAGE";
    static constexpr const char* kShareUrl = "SHARE_URL";
    // The store application id of the maker's other product the title links to.
    static constexpr const char* kOtherProductAppId = "OTHER_PRODUCT_APPLICATION_ID";
    // The packaged list (under "download/") of the content packages fetched from the backend.
    static constexpr const char* kDlAssetBundleList = "DL_ASSETBUNDLE_LIST";
    // The ad network's native-ad endpoint host, this application's key there and the
    // package name sent with each request; no built-in values.
    static constexpr const char* kNativeAdHost = "NATIVE_AD_HOST";
    static constexpr const char* kNativeAdSdkKey = "NATIVE_AD_SDK_KEY";
    static constexpr const char* kNativeAdPackageName = "NATIVE_AD_PACKAGE_NAME";
    // The pages the options open: support contact, privacy policy, the game's social page.
    static constexpr const char* kSupportUrl = "SUPPORT_URL";
    static constexpr const char* kPrivacyPolicyUrl = "PRIVACY_POLICY_URL";
    static constexpr const char* kTwitterUrl = "TWITTER_URL";

    // The value in use; read from the settings file on first use of any setting.
    static const std::string& Get(std::string_view name);
    // Applies the settings of a JSON object text over the values in use; values that do
    // not pass their check keep the old value (a warning names the key, not the value).
    // False when the text is not a JSON object.
    static bool Apply(std::string_view json);
    // Puts a value in place for this run; false (nothing changed) when it is invalid.
    static bool Set(std::string_view name, std::string_view value);
    static bool IsValid(std::string_view name, std::string_view value);
    // Back to the compiled-in values; the next use reads the settings file again.
    static void Reload();
  };
};
