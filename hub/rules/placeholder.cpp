// Keeps the rules library non-empty until its first real source lands.
namespace hub_rules_placeholder {}
