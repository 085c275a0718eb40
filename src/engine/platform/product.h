#pragma once

/// What this application is called, by people and by stores and servers.
namespace engine::Product {

inline constexpr char Name[] = "Tumo";
/// The application's identifier: its bundle id or package name.
inline constexpr char Id[] = "org.tumo.game";
inline constexpr char Version[] = "1.0.0";

} // namespace engine::Product
