#pragma once

// The shop's rules for one evening and nothing else: the clock, the customers coming at the
// like points' rate, walking the street and buying at the counter, the basket and the
// employees frying, and the day's and the month's settlement. No engine, no objects, no
// view, no bot: the least work that decides a day's figures, written straight from the
// rules' formulas. A benchmark plays it over the days a real run played, so that the
// simulator's cost can be told as a multiple of this floor.
//
// The draws come from a generator of the same kind as the game's (xoshiro256**), every one
// the rules make and in their order, since a run must make each of them to stay the same
// run: a customer's side of the street, place, tint, hair, walk and speed, the purchase's
// chance, the like event, the multiplier of a sale, the remark, and where an employee
// batch's pieces land. Nothing is drawn on the screen.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace fry::bench {

class RulesModel {
  public:
    // What the shop is on one evening.
    struct Day {
        std::int32_t likePoint = 100;
        double chickenPrice = 16000.0;
        double rawChicken = 0.0;
        std::int32_t fryingLevel = 1;
        std::int32_t employeeCount = 0;
        std::int32_t employeeLevel = 1;
        // Percentages: the chef's like-event chance and sale bonus, the building's sale and
        // like bonuses, the chef's employee-cost change.
        float likeEventChance = 0.0f;
        float chefSaleBonus = 0.0f;
        float buildingSaleBonus = 0.0f;
        float buildingLikeBonus = 0.0f;
        float employeeCost = 0.0f;
        bool fryingBuff = false;
        bool employeeBuff = false;
        bool likeBuff = false;
        bool priceBuff = false;
        bool monthEnd = false;
    };
    struct Evening {
        std::uint64_t frames = 0;
        std::uint64_t customers = 0;
        double sold = 0.0;
        double revenue = 0.0;
        double cost = 0.0;
        std::int32_t likePoint = 0;
        bool soldOut = false;
        // The sum of what was drawn for the look, so that no draw can be left out.
        float look = 0.0f;
        float pieceX = 0.0f;
    };

    explicit RulesModel(std::uint64_t seed) {
        for (auto& word : s_) {
            word = SplitMix(seed);
        }
    }

    // Plays the evening from 18:00 with the basket held throughout, until it sells out or
    // midnight comes, then settles it.
    Evening Play(const Day& day) {
        constexpr int kFramesPerMinute = 20;  // a third of a second at 60 frames a second
        constexpr double kFrameSeconds = 1.0 / 60.0;
        constexpr float kZipSeconds = 0.3f;
        Evening e;
        double raw = day.rawChicken;
        double fried = 0.0;
        double monthRevenue = 0.0;
        std::int32_t likes = day.likePoint;
        int minutes = 0;
        int clock = 0;
        double untilNextCustomer = 0.0;
        float make = 0.0f;
        float employeeMake = 0.0f;
        const float batch = 120.0f / static_cast<float>(day.fryingLevel);
        const float employeeBatch = 120.0f / static_cast<float>(std::max(1, day.employeeLevel));
        walkers_.clear();
        const auto soldOut = [&] { return raw < 1.0 && fried < 1.0; };
        while (minutes < 360 && !e.soldOut) {
            ++e.frames;
            // The basket and the employees.
            if (raw > 0.0) {
                if (make < batch) {
                    make += day.fryingBuff ? 2.0f : 1.0f;
                } else {
                    const float b = std::max(1.0f, static_cast<float>(day.fryingLevel) / 60.0f);
                    const double n =
                        std::min(raw, static_cast<double>(b > 1.0f && day.fryingBuff ? b * 2 : b));
                    fried += std::nearbyint(n);
                    raw -= std::nearbyint(n);
                    make = 0.0f;
                }
                if (day.employeeCount >= 1 && raw > 0.0) {
                    if (employeeMake < employeeBatch) {
                        employeeMake += day.employeeBuff ? 2.0f : 1.0f;
                    } else {
                        float b = std::max(1.0f, static_cast<float>(day.employeeLevel) / 60.0f) *
                                  static_cast<float>(day.employeeCount);
                        if (b >= 60.0f && day.employeeBuff) {
                            b *= 2.0f;
                        }
                        const double n = std::min(raw, static_cast<double>(b));
                        for (int piece = 0; piece < 3 && piece < n; ++piece) {
                            e.pieceX += Range(-2.0f, 0.0f) + Range(-4.3f, -3.5f);
                        }
                        fried += std::nearbyint(n);
                        raw -= std::nearbyint(n);
                        employeeMake = 0.0f;
                    }
                }
            }
            // The street.
            for (std::size_t i = 0; i < walkers_.size() && !e.soldOut;) {
                Walker& w = walkers_[i];
                w.x += w.speed;
                if (w.x >= -1.0f && !w.bought) {
                    w.bought = true;
                    if (soldOut()) {
                        e.soldOut = true;
                        break;
                    }
                    Buy(day, w, likes, fried, e);
                    e.soldOut = soldOut();
                }
                if (w.x >= 3.5f) {
                    walkers_[i] = walkers_.back();
                    walkers_.pop_back();
                } else {
                    ++i;
                }
            }
            // A customer at the like points' rate, or one figure standing for several.
            untilNextCustomer -= kFrameSeconds;
            if (untilNextCustomer <= 1e-9) {
                const float waiting = 200.0f / static_cast<float>(std::max(25, likes));
                walkers_.push_back(Arrival(std::max(1.0f, kZipSeconds / waiting)));
                ++e.customers;
                untilNextCustomer += std::max(waiting, kZipSeconds);
            }
            if (++clock == kFramesPerMinute) {
                clock = 0;
                ++minutes;
            }
        }
        monthRevenue += e.revenue;
        if (day.monthEnd) {
            const double n = static_cast<double>(day.employeeCount);
            const double salaries = n * n * n * 600000.0 * (1.0 + day.employeeCost / 100.0f);
            e.cost += std::nearbyint(Tax(monthRevenue - salaries)) + std::nearbyint(salaries);
        }
        e.likePoint = likes;
        return e;
    }

    // The income tax of a month's profit, band by band.
    static double Tax(double income) {
        constexpr double kWidths[] = {12e6, 46e6, 88e6, 150e6, 300e6, 500e6};
        constexpr double kRates[] = {0.06, 0.15, 0.24, 0.35, 0.38, 0.40};
        double sum = 0.0;
        for (std::size_t i = 0; i < 6 && income > 0.0; ++i) {
            sum += std::min(income, kWidths[i]) * kRates[i];
            income -= kWidths[i];
        }
        return income > 0.0 ? sum + income * 0.42 : sum;
    }

  private:
    struct Walker {
        float x;
        float speed;
        float zipped;
        bool bought;
        float look;
    };

    // A new figure: its template, its place, its style (tint, hair, walk) and its speed.
    Walker Arrival(float zipped) {
        const bool male = Range(0, 2) == 1;
        const float y = Range(-4.0f, -3.0f);
        float look = Range(0.0f, 1.0f) + Range(0.0f, 1.0f) + Range(0.0f, 1.0f);
        for (int layer = 0; layer < (male ? 1 : 3); ++layer) {
            look += static_cast<float>(Range(0, 1) + Range(0, 8));
        }
        look += static_cast<float>(3 * Range(0, male ? 7 : 6));
        return {-3.22f, Range(0.01f, 0.03f), zipped, false, look + y};
    }

    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t Next() {
        const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }
    // Whole numbers from `low` to `high` - 1.
    int Range(int low, int high) {
        return high <= low ? low : low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low));
    }
    float Range(float low, float high) {
        return low + (high - low) * static_cast<float>(static_cast<double>(Next() >> 40) / 16777215.0);
    }

    // One figure at the counter: the chef's like event, the ordinary buyers, the sale and
    // the like points that follow the oil (the automatic oil stays at its best grade).
    void Buy(const Day& day, const Walker& walker, std::int32_t& likes, double& fried, Evening& e) {
        const float zipped = walker.zipped;
        e.look += walker.look;
        const std::int32_t percent = std::max(20, likes < 200 ? likes / 5 + 30 : 70 + likes / 20);
        const int g = Range(0, 100);
        const float chance = day.likeEventChance * zipped;
        int events = static_cast<int>(chance / 100.0f);
        if (Range(0.0f, 100.0f) < std::floor(std::fmod(chance, 100.0f))) {
            ++events;
        }
        const auto buyers = static_cast<int>(std::nearbyint(zipped));
        const auto sell = [&](int count) {
            const int k = likes / 200;
            const int m = k <= 2 ? 1 : Range(1, k - 1);
            const double n = std::min(static_cast<double>(std::max(1, count * m)), fried);
            const double v = n * day.chickenPrice;
            double w = 2.0 * v + v * static_cast<double>(day.buildingSaleBonus / 100.0f) +
                       v * static_cast<double>(day.chefSaleBonus / 100.0f);
            if (day.priceBuff) {
                w += 3.0 * v;
            }
            e.revenue += std::nearbyint(w);
            fried -= std::nearbyint(n);
            e.sold += n;
        };
        // A remark of one of a few variants.
        const auto say = [&] { e.look += static_cast<float>(Range(0, 3)); };
        if (events >= 1) {
            if (fried <= 0.0) {
                likes -= likes / 100;
                say();
                return;
            }
            sell(events);
            likes += static_cast<int>(day.buildingLikeBonus / 100.0f * 2.0f) + 2;
        }
        const int y = (buyers - events) * percent;
        const int normal = y / 100 + (g < y % 100 ? 1 : 0);
        if (normal >= 1) {
            if (fried <= 0.0) {
                likes -= likes / 100;
                say();
                return;
            }
            sell(normal);
            likes += (day.likeBuff ? 8 : 2) + static_cast<int>(day.buildingLikeBonus / 100.0f * 2.0f);
        }
        if (events >= 1 || normal >= 1) {
            say();
        }
    }

    std::uint64_t s_[4]{};
    std::vector<Walker> walkers_;
};

}  // namespace fry::bench
