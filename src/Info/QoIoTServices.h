#pragma once

#include <array>

/// The outside services that the server can be linked to. The state of one is below 0 when it is
/// not offered, 0 when off and above 0 when on.
enum class CloudService { GoogleHome, AmazonAlexa, Telegram, Ifttt };

inline constexpr std::array cloudServices{CloudService::GoogleHome, CloudService::AmazonAlexa,
                                          CloudService::Telegram, CloudService::Ifttt};

/// The server-wide switches of the cloud services.
struct QoIoTServices {
    int GoogleHome = -1;
    int AmazonAlexa = -1;
    int Telegram = -1;
    int Ifttt = -1;

    int& cloudFlag(CloudService service) { return this->*member(service); }
    int cloudFlag(CloudService service) const { return this->*member(service); }

private:
    using Flag = int QoIoTServices::*;
    static Flag member(CloudService service)
    {
        return std::array{&QoIoTServices::GoogleHome, &QoIoTServices::AmazonAlexa, &QoIoTServices::Telegram,
                          &QoIoTServices::Ifttt}[static_cast<std::size_t>(service)];
    }
};
