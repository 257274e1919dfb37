/*
 * Turns the banner and full-screen ad wanted this frame into UI objects under one shared root
 * canvas. A view is built when its ad id is new or its object has gone, and removed when no such
 * ad is wanted. Taps and the end of the countdown leave through the shared actions, which the tap
 * handlers hold weakly, so a button that outlives these views does nothing.
 */
#include "platform/ads/HouseAdViews.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace mh {

namespace {

constexpr Color kBackdrop{0.431f, 0.776f, 0.941f, 1.0f};  // sky
constexpr Color kBadgeInk{0.290f, 0.231f, 0.310f, 1.0f};  // ink
constexpr Color kCream{1.0f, 0.957f, 0.863f, 1.0f};
constexpr const char* kTapSound = "Shared/Pop";

// Anchors are fractions of the parent, with y = 1 at the top. The size is added to the span
// between them, so anchors {0, 0} and {1, 1} with size {0, 0} fill the parent.
struct Placement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0, 0};
  Vec2 size{0, 0};
};

GameObject& makeElement(World& world, GameObject& parent, const char* name, const Placement& p) {
  GameObject& o = world.createObject(name, &parent.transform());
  auto& rect = o.addComponent<RectTransform>();
  rect.anchorMin = p.anchorMin;
  rect.anchorMax = p.anchorMax;
  rect.pivot = p.pivot;
  rect.anchoredPosition = p.position;
  rect.sizeDelta = p.size;
  return o;
}

// A sprite that fails to load is only logged; the image is still returned, so callers can go on
// setting it up.
Image& addPicture(GameObject& o, const std::string& spritePath) {
  auto& image = o.addComponent<Image>();
  std::string error;
  image.sprite = Sprite::load(spritePath, error);
  if (!image.sprite) Log::warn("House ad: " + error);
  return image;
}

void addTap(GameObject& o, std::function<void()> onTap) {
  o.addComponent<Button>().addListener(std::move(onTap));
}

Text& addLabel(World& world, GameObject& parent, const char* name, std::string text, int fontSize, Color color) {
  GameObject& o = makeElement(world, parent, name, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  auto& label = o.addComponent<Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

// A small "Ad" tag, so a grown-up always sees what the picture is.
void addBadge(World& world, GameObject& parent, Vec2 anchor, Vec2 position) {
  // One point serves as both anchors and pivot, so the position is an inset from it: {1, 0.5} with
  // {-12, 0} puts the tag's right edge 12 units inside the strip's.
  GameObject& badge = makeElement(world, parent, "HouseAdBadge", {anchor, anchor, anchor, position, {52, 30}});
  badge.addComponent<Image>().color = kCream;
  // Keeps the tag's image from catching presses meant for what lies under it.
  badge.getComponent<Image>()->raycastTarget = false;
  addLabel(world, badge, "HouseAdBadgeLabel", "Ad", 20, kBadgeInk);
}

}  // namespace

HouseAdViews::HouseAdViews() : actions_(std::make_shared<Actions>()) {}

HouseAdViews::~HouseAdViews() {
  remove(fullScreen_);
  remove(banner_);
  remove(root_);
}

// Replaces the contents, not the shared object, so buttons already built use the new actions too.
void HouseAdViews::setActions(Actions actions) { *actions_ = std::move(actions); }

Vec2 HouseAdViews::closeButtonCentre() {
  const LogicalScreen& screen = Project::screen();
  // Must match the close button's placement in buildFullScreen. On a 1280 by 720 screen it gives
  // 1280 - 24 - 60 = 1196 and 720 - 24 - 60 = 636, with y counted upwards.
  return {screen.width - kMargin - kCloseButtonSize / 2, screen.height - kMargin - kCloseButtonSize / 2};
}

int HouseAdViews::interstitialPictureFor(const std::string& unitId) {
  // Unsigned, so a long id wraps round instead of overflowing. For "ab" the sum is 97, then 97 *
  // 31 + 98 = 3105; 3105 % 3 is 0, which gives picture 1.
  unsigned sum = 0;
  for (const unsigned char c : unitId) sum = sum * 31u + c;
  return static_cast<int>(sum % kInterstitialPictures) + 1;
}

void HouseAdViews::remove(Ref<GameObject>& object) {
  if (GameObject* o = object.get()) {
    // Hidden now, so it neither draws nor catches a press in the frames before it is freed.
    o->setActive(false);
    o->world().destroy(*o);
  }
  object.reset();
}

GameObject& HouseAdViews::root(World& world) {
  // Built on first use, and again if the object has been destroyed since.
  if (GameObject* r = root_.get()) return *r;
  GameObject& r = world.createObject("HouseAds");
  world.keepAcrossLoads(r);
  r.addComponent<Canvas>().sortingOrder = kSortingOrder;
  auto& sound = r.addComponent<AudioSource>();
  sound.playOnAwake = false;
  std::string error;
  sound.clip = AudioClip::load(kTapSound, error);
  root_ = r.ref();
  return r;
}

// Only ids are compared, so an ad's position, format and unit must stay the same for as long as
// its id is shown.
void HouseAdViews::update(World& world, const std::optional<Banner>& banner, const std::optional<FullScreen>& fullScreen,
                          float dt) {
  if (!banner) {
    remove(banner_);
    bannerId_ = 0;
  } else if (!banner_ || bannerId_ != banner->id) {
    remove(banner_);
    buildBanner(world, *banner);
  }
  if (!fullScreen) {
    remove(fullScreen_);
    fullScreenId_ = 0;
    rewardedShown_ = false;
    // An ad closed early ends here too: its remaining time is dropped, and rewardSecondsLeft reads
    // 0.
    rewardLeft_ = 0;
  } else if (!fullScreen_ || fullScreenId_ != fullScreen->id) {
    remove(fullScreen_);
    buildFullScreen(world, *fullScreen);
  } else {
    runCountdown(dt);
  }
}

void HouseAdViews::buildBanner(World& world, const Banner& banner) {
  // With 1 the strip's anchors and pivot lie on the top edge and it reaches down 64 units; with 0
  // it reaches up from the bottom.
  const float edge = banner.position == AdPosition::Top ? 1.0f : 0.0f;
  GameObject& strip = makeElement(world, root(world), "HouseAdBanner",
                                  {{0, edge}, {1, edge}, {0.5f, edge}, {0, 0}, {0, kBannerHeight}});
  addPicture(strip, "Ads/HouseBanner");
  const std::weak_ptr<Actions> actions = actions_;
  // Copied for the handler, since the banner passed in need not live until the tap.
  const AdId id = banner.id;
  addTap(strip, [actions, id] {
    if (const auto a = actions.lock(); a && a->clickThrough) a->clickThrough(id);
  });
  addBadge(world, strip, {1, 0.5f}, {-12, 0});
  banner_ = strip.ref();
  bannerId_ = id;
}

void HouseAdViews::buildFullScreen(World& world, const FullScreen& ad) {
  GameObject& r = root(world);
  GameObject& screen = makeElement(world, r, "HouseAdScreen", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  // A plain backdrop that catches every press, so nothing behind the ad reacts.
  screen.addComponent<Image>().color = kBackdrop;

  const bool rewarded = ad.format == AdFormat::Rewarded;
  const std::string picture =
      rewarded ? "Ads/HouseRewarded" : "Ads/HouseInterstitial" + std::to_string(interstitialPictureFor(ad.unitId));
  GameObject& art = makeElement(world, screen, "HouseAdPicture", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {1040, 650}});
  addPicture(art, picture);
  const std::weak_ptr<Actions> actions = actions_;
  const AdId id = ad.id;
  addTap(art, [actions, id] {
    if (const auto a = actions.lock(); a && a->clickThrough) a->clickThrough(id);
  });

  GameObject& close = makeElement(world, screen, "HouseAdClose",
                                  {{1, 1}, {1, 1}, {1, 1}, {-kMargin, -kMargin}, {kCloseButtonSize, kCloseButtonSize}});
  addPicture(close, "Shared/CloseButton");
  // The tap sound plays from the root, because closing the ad gets this whole screen removed and a
  // source on it would go too.
  AudioSource* sound = r.getComponent<AudioSource>();
  const Ref<AudioSource> tapSound = sound ? sound->ref<AudioSource>() : Ref<AudioSource>();
  addTap(close, [actions, id, tapSound] {
    if (AudioSource* s = tapSound.get(); s && s->clip) s->playOneShot(s->clip);
    if (const auto a = actions.lock(); a && a->close) a->close(id);
  });

  // An interstitial makes neither object, so those of an earlier rewarded ad are let go here.
  countdownLabel_.reset();
  rewardStar_.reset();
  if (rewarded) {
    GameObject& bubble = makeElement(world, screen, "HouseAdCountdown",
                                     {{0, 1}, {0, 1}, {0, 1}, {kMargin, -kMargin}, {kCloseButtonSize, kCloseButtonSize}});
    addPicture(bubble, "Ads/CountdownBubble").raycastTarget = false;
    countdownLabel_ = addLabel(world, bubble, "HouseAdCountdownLabel", "", 64, kBadgeInk).ref<Text>();
    GameObject& star = makeElement(world, bubble, "HouseAdRewardStar", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -16}});
    addPicture(star, "Ads/Star").raycastTarget = false;
    star.setActive(false);
    rewardStar_ = star.ref();
  } else {
    // The top left corner is free for the tag only when no countdown bubble sits there.
    addBadge(world, screen, {0, 1}, {30, -30});
  }
  fullScreen_ = screen.ref();
  fullScreenId_ = id;
  rewardedShown_ = rewarded;
  rewardLeft_ = rewarded ? kRewardSeconds : 0.0f;
  // A step of zero writes the first label, "5", without using up any time; for an interstitial it
  // does nothing.
  runCountdown(0);
}

void HouseAdViews::runCountdown(float dt) {
  // Once the time has reached 0 later frames stop here, so the reward is raised once for each
  // showing.
  if (!rewardedShown_ || rewardLeft_ <= 0) return;
  rewardLeft_ = std::max(0.0f, rewardLeft_ - dt);
  // Rounded up, so 4.2 seconds left reads "5" and 0.3 reads "1"; the text empties just as the star
  // appears.
  if (Text* label = countdownLabel_.get()) label->text = rewardLeft_ > 0 ? std::to_string(static_cast<int>(std::ceil(rewardLeft_))) : "";
  if (rewardLeft_ > 0) return;
  if (GameObject* star = rewardStar_.get()) star->setActive(true);
  if (actions_->earnReward) actions_->earnReward(fullScreenId_);
}

}  // namespace mh
