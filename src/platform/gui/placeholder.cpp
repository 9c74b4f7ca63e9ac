// Window-system services of the platform layer.
