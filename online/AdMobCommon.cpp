/*
 * Builds the ad request with its consent extras, which stays without extras for an agreeing adult,
 * and gives flags their debug text.
 */
#include "online/AdMobCommon.h"

engine::ads::Request AdMobBuildRequest(bool isGdpr, bool isChild) {
  engine::ads::Request r;
  if (!isGdpr) r.AddExtra("npa", "1");
  if (isChild) r.AddExtra("tag_for_under_age_of_consent", "true");
  return r;
}

const char* AdMobBoolText(bool value) { return value ? "True" : "False"; }
