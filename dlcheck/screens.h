// The program's screens. Each returns the one that comes next, so the stack never grows.
#pragma once

namespace dlcheck {

struct Next {
    Next (*screen)();
};

constexpr Next end_of_program{nullptr};

Next restart_point();
Next run_main_menu();

Next af_menu();
Next ired_current_item();
Next af_sensor_item();
Next af_accuracy_item();
Next far_limit_check_item();
Next af_step_pulse_item();
Next af_data_output_item();

Next ae_menu();
Next ae_accuracy_item();
Next ae_trigger_item();
Next ae_data_output_item();

Next eeprom_menu();
Next eeprom_dump_item();
Next eeprom_address_rewrite_item();

Next battery_item();
Next lcd_menu_item();
Next switch_check_item();
Next led_item();
Next flash_item();
Next wr_motor_item();
Next shutter_release_item();
Next bulb_afstep_item();
Next zoom_item();

}  // namespace dlcheck
