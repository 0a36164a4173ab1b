#pragma once

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "game/rules/MapEventRules.h"

namespace game {

/// What a node of the level map offers: a mission, a harder level, stars or a chest key. The node of the
/// level to play next offers it on the map's panel button; the others show it as a marker.
class SagaMapEvent : public std::enable_shared_from_this<SagaMapEvent> {
public:
    engine::Sprite Icon;

    virtual ~SagaMapEvent() = default;

    static std::shared_ptr<SagaMapEvent> Make(const MapEventDraw& draw);

    virtual void PerformEventAction() = 0;
    /// A use that costs a video acts only once the video has been watched to the end.
    virtual void OnButtonClicked();
    virtual std::string MainTitle() const = 0;
    virtual std::string SecondaryTitle() const = 0;
    virtual bool IsRvButton() const;
    virtual MapEventKind Kind() const = 0;
    /// Names the kind in its stored key.
    virtual const char* ClassName() const = 0;

    /// Whether an event was used since the last won main-mode board.
    static bool HasEventBeenUsedOnce();
    static void SetHasEventBeenUsedOnce(bool used);
    /// Whether the free use of this kind is spent. It never comes back.
    bool HasTypeBeenUsedOnce() const;

protected:
    void MarkTypeUsedOnce() const;
};

class SMEvent_Mission : public SagaMapEvent {
public:
    void PerformEventAction() override;
    std::string MainTitle() const override;
    std::string SecondaryTitle() const override;
    MapEventKind Kind() const override { return MapEventKind::Mission; }
    const char* ClassName() const override { return "SMEvent_Mission"; }
};

/// The next main level is played on its three-star budget and without boosters.
class SMEvent_Harder : public SagaMapEvent {
public:
    bool IsHarderLevelActive = false;

    void PerformEventAction() override;
    std::string MainTitle() const override;
    std::string SecondaryTitle() const override;
    MapEventKind Kind() const override { return MapEventKind::Harder; }
    const char* ClassName() const override { return "SMEvent_Harder"; }
};

class SMEvent_Stars : public SagaMapEvent {
public:
    int amountOfStars = 0;

    explicit SMEvent_Stars(int amount) : amountOfStars(amount) {}

    void PerformEventAction() override;
    std::string MainTitle() const override;
    std::string SecondaryTitle() const override;
    MapEventKind Kind() const override { return MapEventKind::Stars; }
    const char* ClassName() const override { return "SMEvent_Stars"; }
};

class SMEvent_Key : public SagaMapEvent {
public:
    void PerformEventAction() override;
    std::string MainTitle() const override;
    std::string SecondaryTitle() const override;
    MapEventKind Kind() const override { return MapEventKind::Key; }
    const char* ClassName() const override { return "SMEvent_Key"; }
};

/// Never placed on the map.
class SMEvent_RandomGift : public SagaMapEvent {
public:
    void PerformEventAction() override {}
    std::string MainTitle() const override;
    std::string SecondaryTitle() const override;
    MapEventKind Kind() const override { return MapEventKind::RandomGift; }
    const char* ClassName() const override { return "SMEvent_RandomGift"; }
};

}  // namespace game
